#pragma once

// The decimal separator of the user's regional settings, asked anew at each use so that a change
// applies from then on. A full stop where the settings give none, or give a separator that is not
// a single ASCII character.
char DecimalSeparator();
