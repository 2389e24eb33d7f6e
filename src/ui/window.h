#pragma once

namespace velmora::ui {

// A native window of the front end: the form or one of its controls. Identity is the object's
// address: a message names the window it is for by pointing at it.
class Window {
  public:
    virtual ~Window() = default;

    // Lets the shell drop files on this window (files dropped arrive as a DropFiles message
    // through the application's message hook).
    virtual void AcceptDroppedFiles() = 0;
};

}  // namespace velmora::ui
