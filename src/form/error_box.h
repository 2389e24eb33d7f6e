#pragma once

#include <exception>
#include <string>

#include "ui/platform.h"

namespace velmora::form {

// The application's default error handler: an error that reaches the message loop is shown in
// a message box owned by the application, with an OK button and the stop icon, and the program
// carries on.

// The application's title: the program file's name up to its first ".", every character after
// the first lower-cased.
std::string ApplicationTitle(const ui::Platform& platform, const std::string& exe_name);
// The error's text with a period appended, unless the text is empty or its last character
// sorts at or below ".".
std::string ErrorBoxText(const std::string& text);
// Shows the error box for an error.
void ShowDefaultError(ui::Platform& platform, const std::exception& error);

}  // namespace velmora::form
