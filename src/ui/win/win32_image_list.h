#pragma once

#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "ui/image_list.h"
#include "ui/win/win32_list_view.h"

namespace velmora::ui::win {

// An image list component: hands the list it is given to the list views that show its images.
// The list belongs to the system; it is never destroyed here.
class Win32ImageList : public ImageList {
  public:
    void ShowIn(Win32ListView& list_view) { list_views_.push_back(&list_view); }
    void ShareHandle(ImageListHandle handle) override;

    HIMAGELIST Handle() const { return handle_; }

  private:
    HIMAGELIST handle_ = nullptr;
    std::vector<Win32ListView*> list_views_;
};

}  // namespace velmora::ui::win
