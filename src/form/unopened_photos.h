#pragma once

#include <vector>

#include "form/photo_list_error.h"

namespace velmora::form {

// The photos of one intake that could not be opened for reading and writing, told in one error
// box once the intake is over under the head line "无法打开以下 N 张照片，未加入列表：".
class UnopenedPhotos : public PhotoListError {
  public:
    // photos holds two or more; one photo is told by ThrowUnopened alone.
    explicit UnopenedPhotos(const std::vector<Photo>& photos);
};

// Raises the error that names the photos: one photo by the engine's own text, "Cannot open file
// "<path>". <system message>", two or more as UnopenedPhotos. Nothing when there are none.
void ThrowUnopened(const std::vector<PhotoListError::Photo>& photos);

}  // namespace velmora::form
