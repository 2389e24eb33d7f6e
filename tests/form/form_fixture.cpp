#include "form_fixture.h"

#include "engine/engine.h"
#include "form/error_box.h"
#include "support/jpeg_fixture.h"

namespace velmora::test {

std::string ExifJpeg() {
    return ExifPhoto(kExifLength - 2, 64);
}

std::string PlainJpeg() {
    return Soi() + JfifSegment() + Body();
}

std::string ExifBehindJfif() {
    return Soi() + JfifSegment() + ExifSegment(50) + Body();
}

std::string Title(int files, int found) {
    return "Velmora---共" + std::to_string(files) + "个文件，其中" + std::to_string(found) +
           "个发现隐私信息";
}

std::string CannotOpenText(const std::string& path) {
    try {
        ProcessExif(path, "");
    } catch (const std::exception& error) {
        return error.what();
    }
    ADD_FAILURE() << path << " opened although it is held";
    return std::string();
}

FormFixture::FormFixture() {
    SortAscending = false;
    ui::Platform& platform = platform_;
    platform_.App().SetOnException(
        [&platform](const std::exception& error) { ShowDefaultError(platform, error); });
    form_ = std::make_unique<TForm1>(platform_);
}

FormFixture::~FormFixture() {
    form_.reset();
    EXPECT_EQ(platform_.AppFake().UncaughtErrors(), std::vector<std::string>());
}

std::string FormFixture::Path(const std::string& name) const {
    std::string native = name;
    for (char& c : native) {
        if (c == '/') {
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
    EXPECT_EQ(drop.FinishCalls(), target == nullptr ? 0 : 1);
    return handled;
}

}  // namespace velmora::test
