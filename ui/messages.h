#pragma once

#include <string>

#include <QString>

#include "calc/errors.h"

// The application title: the executable's file name without its extension. It is the caption of
// every notice and error box.
QString ApplicationTitle();

// Shows a notice (lines separated by '\n') centred on the screen, with a single "OK" and no icon,
// and returns when it is dismissed.
void ShowNotice(const QString& text);

// The text an error box shows: the message with a full stop added unless it already ends in a
// character no greater than '.'.
std::string ErrorText(std::string message);

// Shows an exception's message in an error box owned by the active window, and returns when it
// is dismissed.
void ShowError(const calc::Exception& error);
