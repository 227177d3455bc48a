#pragma once

class QLabel;

// Sizes a label to its text, as the original platform's labels do: a wrapped label grows in
// height, a single-line one in width; none shrinks below its designed place.
void FitToText(QLabel* label);
