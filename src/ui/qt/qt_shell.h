#pragma once

#include <memory>
#include <string>

#include "ui/qt/icon_list.h"
#include "ui/shell.h"

namespace velmora::ui::qt {

// The desktop's services: file-type icons from the icon theme, web addresses through the
// desktop's URL handling. Linux has no message filter for processes with raised rights.
class QtShell : public Shell {
  public:
    ImageListHandle SystemSmallImageList() override;
    int FileIconIndex(const std::string& path) override { return icons_.IndexFor(path); }
    // The show command has no counterpart: the browser decides how its window opens.
    void OpenAddress(const std::string& address, ShowCommand show) override;
    std::unique_ptr<MessageFilter> LookupMessageFilter() override { return nullptr; }

    // The list behind the handle SystemSmallImageList hands out.
    static IconList* FromHandle(ImageListHandle handle);

  private:
    IconList icons_;
};

}  // namespace velmora::ui::qt
