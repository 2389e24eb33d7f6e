#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "ui/app_message.h"
#include "ui/form.h"
#include "ui/form_layout.h"

namespace velmora::ui {

// Sees every message taken from the thread's queue before it is dispatched; setting handled
// keeps it from being dispatched.
using MessageHook = std::function<void(AppMessage& message, bool& handled)>;
// Receives every error that an event handler or the message hook lets out.
using ErrorHandler = std::function<void(const std::exception& error)>;

// The application object: the message loop and what goes with it.
class Application {
  public:
    virtual ~Application() = default;

    // The program file's full path.
    virtual std::string ExeName() const = 0;

    // Builds a form; the first form built is the main form.
    virtual std::unique_ptr<Form> CreateForm(const FormLayout& layout) = 0;
    virtual void SetOnMessage(MessageHook hook) = 0;
    // The handler for errors that reach the message loop. No error ever crosses into the
    // system: an error that leaves a handler is caught where the front end called it and handed
    // here.
    virtual void SetOnException(ErrorHandler handler) = 0;
    // Hands the paths given on the program's command line ("Open with", "Send to", photos
    // dragged onto the program's icon) to the message hook as files dropped on target, through
    // the message queue: they arrive once the loop runs, exactly as a drop from the shell does.
    // A relative path is taken from the working folder. Nothing when there are none.
    virtual void DropCommandLine(Window& target) = 0;
    // Runs the message loop until the main form is closed.
    virtual void Run() = 0;
    // Handles the messages already waiting, as the message loop would, and returns: a long
    // piece of work calls it between two steps so that the window repaints and answers. The
    // handlers it runs may be the window logic's own, while that work is in hand.
    virtual void ProcessMessages() = 0;
    // Hands an error to the handler set by SetOnException, as an error that escaped an event
    // handler is handed.
    virtual void ReportError(const std::exception& error) = 0;

    // A message box owned by the application with an OK button and the stop icon.
    virtual void ShowErrorBox(const std::string& text, const std::string& caption) = 0;
};

}  // namespace velmora::ui
