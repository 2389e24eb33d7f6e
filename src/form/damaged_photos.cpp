#include "form/damaged_photos.h"

#include <algorithm>
#include <string>

#include "engine/system_error.h"

namespace {

std::string Text(const std::vector<velmora::DamagedPhotoError>& photos) {
    const std::string line_break = velmora::LineBreak();
    const bool same_message =
        std::all_of(photos.begin(), photos.end(), [&](const velmora::DamagedPhotoError& photo) {
            return photo.Code() == photos.front().Code();
        });
    std::string text = "无法将以下 " + std::to_string(photos.size()) +
                       " 张照片恢复原样，照片可能已损坏：" + line_break;
    const std::size_t listed = std::min(photos.size(), DamagedPhotos::kListed);
    for (std::size_t i = 0; i < listed; ++i) {
        text += "\"" + photos[i].Path() + "\"";
        if (!same_message) {
            text += "：" + velmora::SystemErrorMessage(photos[i].Code());
        }
        if (i + 1 < listed || same_message || listed < photos.size()) {
            text += line_break;
        }
    }
    if (listed < photos.size()) {
        text += "……另有 " + std::to_string(photos.size() - listed) + " 张";
        if (same_message) {
            text += line_break;
        }
    }
    if (same_message) {
        text += velmora::SystemErrorMessage(photos.front().Code());
    }
    return text;
}

}  // namespace

DamagedPhotos::DamagedPhotos(const std::vector<velmora::DamagedPhotoError>& photos)
    : std::runtime_error(Text(photos)) {}
