#include "form/damaged_photos.h"

#include <string>

namespace {

std::vector<PhotoListError::Photo> Listed(const std::vector<velmora::DamagedPhotoError>& photos) {
    std::vector<PhotoListError::Photo> listed;
    listed.reserve(photos.size());
    for (const velmora::DamagedPhotoError& photo : photos) {
        listed.push_back({photo.Path(), photo.Code()});
    }
    return listed;
}

}  // namespace

DamagedPhotos::DamagedPhotos(const std::vector<velmora::DamagedPhotoError>& photos)
    : PhotoListError(
          "无法将以下 " + std::to_string(photos.size()) + " 张照片恢复原样，照片可能已损坏：",
          Listed(photos)) {}
