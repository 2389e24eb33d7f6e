/*
 * Builds a TForm1 on its own fake platform and checks that platform's recorded errors after each
 * scripted step.
 */
#include "form_session.h"

#include "photo_folder.h"

namespace velmora::bench {

FormSession::FormSession() {
    // Installed before the form is made, so the handler is in place for everything the form does.
    platform_.App().SetOnException([](const std::exception& error) {
        Fail(std::string("an error reached the message loop: ") + error.what());
    });
    form_ = std::make_unique<TForm1>(platform_);
}

FormSession::~FormSession() {
    form_.reset();
}

void FormSession::PickInDialog(const std::vector<std::string>& paths) {
    Window().FindFakeDialog("dlgOpenPic").ScriptSelection(paths);
}

void FormSession::CheckNoError() {
    if (!platform_.AppFake().ErrorBoxes().empty() ||
        !platform_.AppFake().UncaughtErrors().empty()) {
        Fail("an error reached the message loop");
    }
}

}  // namespace velmora::bench
