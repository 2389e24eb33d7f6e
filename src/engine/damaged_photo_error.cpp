/*
 * Builds the Chinese message naming the photo's path, then appends the system's text for code.
 */
#include "damaged_photo_error.h"

#include "system_error.h"

namespace velmora::engine {

DamagedPhotoError::DamagedPhotoError(const std::string& path, int code)
    : EngineError("无法将照片\"" + path + "\"恢复原样，照片可能已损坏。" + SystemErrorMessage(code),
                  code),
      path_(path) {}

}  // namespace velmora::engine
