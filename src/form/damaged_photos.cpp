/*
 * Builds the error for several photos whose cut could not be put back. Listed copies each engine
 * error's path and code into a PhotoListError::Photo, and the constructor passes that list on
 * under a head line carrying the count.
 */
#include "form/damaged_photos.h"

#include <string>

namespace velmora::form {

namespace {

std::vector<PhotoListError::Photo> Listed(const std::vector<engine::DamagedPhotoError>& photos) {
    std::vector<PhotoListError::Photo> listed;
    listed.reserve(photos.size());
    for (const engine::DamagedPhotoError& photo : photos) {
        listed.push_back({photo.Path(), photo.Code()});
    }
    return listed;
}

}  // namespace

DamagedPhotos::DamagedPhotos(const std::vector<engine::DamagedPhotoError>& photos)
    : PhotoListError(
          "无法将以下 " + std::to_string(photos.size()) + " 张照片恢复原样，照片可能已损坏：",
          Listed(photos)) {}

}  // namespace velmora::form
