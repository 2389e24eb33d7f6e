#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/open_picture_dialog.h"

namespace velmora::fake {

// The open-picture dialog, answering each run as scripted: a selection of paths in the order
// given, or a cancel. A run without a script is cancelled.
class FakeOpenPictureDialog : public ui::OpenPictureDialog {
  public:
    void ScriptSelection(std::vector<std::string> paths) { script_.push_back(std::move(paths)); }
    void ScriptCancel() { script_.push_back(std::nullopt); }

    bool Execute() override;
    std::vector<std::string> Files() const override { return files_; }

    int Runs() const { return runs_; }

  private:
    std::deque<std::optional<std::vector<std::string>>> script_;
    std::vector<std::string> files_;
    int runs_ = 0;
};

}  // namespace velmora::fake
