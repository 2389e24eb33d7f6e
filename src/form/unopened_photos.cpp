/*
 * Raises one error for an intake's unopened photos. One photo gets the engine's single-file error,
 * and two or more get UnopenedPhotos, whose head line carries their count. For none, nothing is
 * raised.
 */
#include "form/unopened_photos.h"

#include <string>

#include "engine/engine_error.h"

namespace velmora::form {

UnopenedPhotos::UnopenedPhotos(const std::vector<Photo>& photos)
    : PhotoListError("无法打开以下 " + std::to_string(photos.size()) + " 张照片，未加入列表：",
                     photos) {}

void ThrowUnopened(const std::vector<PhotoListError::Photo>& photos) {
    if (photos.size() == 1) {
        throw engine::EngineError::CannotOpen(photos.front().path, photos.front().code);
    }
    if (!photos.empty()) {
        throw UnopenedPhotos(photos);
    }
}

}  // namespace velmora::form
