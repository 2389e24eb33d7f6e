#pragma once

#include "ui/drop.h"
#include "ui/window.h"

namespace velmora::ui {

// A message taken from the thread's queue, as the application's message hook sees it before it
// is dispatched. Only what the window logic tells apart is described: files dropped on a window,
// and everything else.
struct AppMessage {
    enum class Kind { Other, DropFiles };

    Kind kind = Kind::Other;
    // The window the message is for: one of ours, or nullptr for any other.
    Window* window = nullptr;
    // For DropFiles: the dropped files.
    Drop* drop = nullptr;
};

}  // namespace velmora::ui
