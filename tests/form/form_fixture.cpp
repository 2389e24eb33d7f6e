/*
 * Sets up each window test by building the main form on the fake platform, turning test names into
 * paths in the temporary folder, and driving selection and drops through the fake controls.
 * Teardown destroys the form and then checks that no error escaped.
 */
#include "form_fixture.h"

#include "form/error_box.h"

namespace velmora::test {

using namespace form;

FormFixture::FormFixture() {
    // The setting is reset in every test, so one test's sorting cannot carry over into the next.
    SortAscending = false;
    ui::Platform& platform = platform_;
    platform_.App().SetOnException(
        [&platform](const std::exception& error) { ShowDefaultError(platform, error); });
    form_ = std::make_unique<TForm1>(platform_, clock_.Reading());
}

FormFixture::~FormFixture() {
    // The form is destroyed first, so errors raised while it closes are counted before the check.
    form_.reset();
    EXPECT_EQ(platform_.AppFake().UncaughtErrors(), std::vector<std::string>());
}

std::string FormFixture::Path(const std::string& name) const {
    std::string native = name;
    for (char& c : native) {
        if (c == '/') {
            // For example, "sub/a.jpg" becomes "sub\a.jpg" where the separator is a backslash.
            c = Separator();
        }
    }
    return dir_ / native;
}

std::string FormFixture::Put(const std::string& name, const std::string& bytes) {
    const std::string path = Path(name);
    WriteFile(path, bytes);
    return path;
}

void FormFixture::Select(const std::vector<std::string>& paths) {
    // The answer is scripted before the click, so the dialog run that the click starts consumes
    // it.
    Window().FindFakeDialog("dlgOpenPic").ScriptSelection(paths);
    Window().FindFakeButton("btnSelectImages").Click();
}

void FormFixture::CancelSelect() {
    Window().FindFakeDialog("dlgOpenPic").ScriptCancel();
    Window().FindFakeButton("btnSelectImages").Click();
}

bool FormFixture::Drop(const std::vector<std::string>& paths, ui::Window* target) {
    fake::FakeDrop drop(paths);
    const bool handled = platform_.AppFake().DropFiles(drop, target);
    // A drop on one of the windows must be finished exactly once, and a drop with no target must
    // not be finished at all.
    EXPECT_EQ(drop.FinishCalls(), target == nullptr ? 0 : 1);
    return handled;
}

}  // namespace velmora::test
