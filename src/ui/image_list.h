#pragma once

#include "ui/image_list_handle.h"

namespace velmora::ui {

// An image list component; the form's layout says which list view shows its images.
class ImageList {
  public:
    virtual ~ImageList() = default;

    // Takes an existing list (the system's small-icon list) without owning it: the images are
    // shared and the list is never destroyed by us.
    virtual void ShareHandle(ImageListHandle handle) = 0;
};

}  // namespace velmora::ui
