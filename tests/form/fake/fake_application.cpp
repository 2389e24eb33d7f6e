/*
 * Drives the fake application. Forms are built with a callback that clears the main-form pointer
 * when they go. Messages and the command-line drop reach the window logic through the hook, inside
 * the event boundary. Run plays one scripted session, then closes the main form, and error boxes
 * are recorded as shown.
 */
#include "fake/fake_application.h"

#include <stdexcept>

namespace velmora::fake {

std::unique_ptr<ui::Form> FakeApplication::CreateForm(const ui::FormLayout& layout) {
    // When the main form is destroyed it clears main_form_, so MainForm() raises instead of
    // returning a dangling reference.
    auto form = std::make_unique<FakeForm>(layout, log_, boundary_, [this](FakeForm& gone) {
        if (main_form_ == &gone) {
            main_form_ = nullptr;
        }
    });
    // Only the first form becomes the main form; later ones leave it as it is.
    if (main_form_ == nullptr) {
        main_form_ = form.get();
    }
    log_.Add("CreateForm " + layout.name);
    return form;
}

void FakeApplication::SetOnMessage(ui::MessageHook hook) {
    log_.Add(hook ? "SetOnMessage" : "SetOnMessage(none)");
    hook_ = std::move(hook);
}

void FakeApplication::SetOnException(ui::ErrorHandler handler) {
    has_error_handler_ = static_cast<bool>(handler);
    boundary_.SetHandler(std::move(handler));
}

void FakeApplication::DropCommandLine(ui::Window& target) {
    log_.Add("DropCommandLine");
    // An empty command line queues nothing, so Run delivers no drop.
    if (!command_line_.empty()) {
        command_line_target_ = &target;
    }
}

void FakeApplication::Run() {
    ++run_calls_;
    if (command_line_target_ != nullptr) {
        FakeDrop drop(command_line_);
        DropFiles(drop, command_line_target_);
        // Cleared after delivery, so a second Run does not drop the same files again.
        command_line_target_ = nullptr;
    }
    if (run_script_) {
        run_script_();
    }
    // The close query may refuse, in which case the main form stays open.
    if (main_form_ != nullptr && !main_form_->Closed()) {
        main_form_->Close();
    }
}

void FakeApplication::ProcessMessages() {
    ++pump_calls_;
    if (pump_script_) {
        pump_script_();
    }
}

void FakeApplication::ShowErrorBox(const std::string& text, const std::string& caption) {
    error_boxes_.push_back(
        {text, caption, main_form_ != nullptr ? main_form_->Caption() : std::string()});
}

bool FakeApplication::Deliver(ui::AppMessage& message) {
    bool handled = false;
    if (hook_) {
        // With no hook the message counts as unhandled. If the hook throws, handled keeps whatever
        // the hook set before throwing.
        boundary_.Call([this, &message, &handled] { hook_(message, handled); });
    }
    return handled;
}

bool FakeApplication::DropFiles(FakeDrop& drop, ui::Window* target) {
    ui::AppMessage message;
    message.kind = ui::AppMessage::Kind::DropFiles;
    message.window = target;
    message.drop = &drop;
    return Deliver(message);
}

FakeForm& FakeApplication::MainForm() {
    if (main_form_ == nullptr) {
        throw std::logic_error("no main form");
    }
    return *main_form_;
}

}  // namespace velmora::fake
