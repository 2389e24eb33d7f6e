#pragma once

#include "ui/platform.h"

namespace velmora::form {

// The program's start-up on any front end: initialise the application object, create TForm1
// as the main form (its creation runs FormCreate) and run the message loop until the main
// window closes. Errors that reach the loop go to the default error handler.
int RunVelmora(ui::Platform& platform);

}  // namespace velmora::form
