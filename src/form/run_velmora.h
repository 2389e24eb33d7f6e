#pragma once

#include "form/UnitMain.h"
#include "ui/platform.h"

namespace velmora::form {

// The program's start-up on any front end: initialise the application object, create TForm1
// as the main form (its creation runs FormCreate) and run the message loop until the main
// window closes. Errors that reach the loop go to the default error handler. The window paces
// its work by the steady clock, or by now where the caller brings its own (see TForm1).
int RunVelmora(ui::Platform& platform);
int RunVelmora(ui::Platform& platform, TForm1::Clock now);

}  // namespace velmora::form
