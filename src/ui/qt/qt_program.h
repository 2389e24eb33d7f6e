#pragma once

#include "ui/platform.h"

namespace velmora::ui::qt {

// The Linux program's main routine: makes the QApplication (named after the desktop entry, its
// window icon the pictures the executable carries as Qt resources under ":/icons"), the Qt
// platform over it, and runs `run` on it. An error that leaves `run` is shown in a critical
// message box and ends the program with 1. When a signal ended the session, the program ends by
// that signal once `run` has returned and everything is put away.
int RunQtProgram(int& argc, char** argv, int (*run)(Platform& platform));

}  // namespace velmora::ui::qt
