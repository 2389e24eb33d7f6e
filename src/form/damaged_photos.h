#pragma once

#include <vector>

#include "engine/damaged_photo_error.h"
#include "form/photo_list_error.h"

namespace velmora::form {

// Several photos of one clearing whose cut could not be put back, told in one error box under
// the head line "无法将以下 N 张照片恢复原样，照片可能已损坏：".
class DamagedPhotos : public PhotoListError {
  public:
    // photos holds two or more errors; one photo is told by its own error.
    explicit DamagedPhotos(const std::vector<engine::DamagedPhotoError>& photos);
};

}  // namespace velmora::form
