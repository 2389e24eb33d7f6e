#pragma once

#include <memory>
#include <string>

#include "ui/shell.h"

namespace velmora::ui::win {

// The shell's services through shell32 and user32.
class Win32Shell : public Shell {
  public:
    ImageListHandle SystemSmallImageList() override;
    int FileIconIndex(const std::string& path) override;
    void OpenAddress(const std::string& address, ShowCommand show) override;
    std::unique_ptr<MessageFilter> LookupMessageFilter() override;
};

}  // namespace velmora::ui::win
