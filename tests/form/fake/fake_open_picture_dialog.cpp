/*
 * Plays back the scripted answers, one per run in order, and counts every run.
 */
#include "fake/fake_open_picture_dialog.h"

namespace velmora::fake {

bool FakeOpenPictureDialog::Execute() {
    ++runs_;
    if (script_.empty()) {
        return false;
    }
    std::optional<std::vector<std::string>> answer = std::move(script_.front());
    script_.pop_front();
    // A scripted cancel leaves Files() at the previous selection, because files_ is not cleared.
    if (!answer) {
        return false;
    }
    files_ = std::move(*answer);
    return true;
}

}  // namespace velmora::fake
