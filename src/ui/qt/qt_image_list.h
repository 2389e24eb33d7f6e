#pragma once

#include "ui/image_list.h"
#include "ui/qt/icon_list.h"

namespace velmora::ui::qt {

// An image list that shows the shell's icon list; it never owns it.
class QtImageList : public ImageList {
  public:
    void ShareHandle(ImageListHandle handle) override;
    // The shared list, or nullptr before one was given.
    const IconList* Icons() const { return icons_; }

  private:
    const IconList* icons_ = nullptr;
};

}  // namespace velmora::ui::qt
