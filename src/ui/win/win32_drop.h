#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "ui/drop.h"

namespace velmora::ui::win {

// The files of one WM_DROPFILES message, read through the shell's drop handle.
class Win32Drop : public Drop {
  public:
    explicit Win32Drop(HDROP drop) : drop_(drop) {}

    unsigned Count() override;
    std::string Path(unsigned index) override;
    void Finish() override;

    bool Finished() const { return finished_; }

  private:
    HDROP drop_;
    bool finished_ = false;
};

}  // namespace velmora::ui::win
