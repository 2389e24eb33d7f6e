/*
 * Text composes the whole message. It writes the head line, then at most kListed quoted paths and
 * a count of those left out. The system message comes once at the end when every code matches, and
 * after each path otherwise.
 */
#include "form/photo_list_error.h"

#include <algorithm>

#include "engine/system_error.h"

namespace velmora::form {

namespace {

std::string Text(const std::string& heading, const std::vector<PhotoListError::Photo>& photos) {
    const std::string line_break = engine::LineBreak();
    const bool same_message = std::all_of(
        photos.begin(), photos.end(),
        [&](const PhotoListError::Photo& photo) { return photo.code == photos.front().code; });
    std::string text = heading + line_break;
    const std::size_t listed = std::min(photos.size(), PhotoListError::kListed);
    for (std::size_t i = 0; i < listed; ++i) {
        text += "\"" + photos[i].path + "\"";
        if (!same_message) {
            text += "：" + engine::SystemErrorMessage(photos[i].code);
        }
        // A line break follows every path except the last line of the text, which occurs only when
        // the messages differ and every photo is listed.
        if (i + 1 < listed || same_message || listed < photos.size()) {
            text += line_break;
        }
    }
    if (listed < photos.size()) {
        // For 12 photos, 10 are listed and the count of those left out is 2.
        text += "……另有 " + std::to_string(photos.size() - listed) + " 张";
        if (same_message) {
            text += line_break;
        }
    }
    if (same_message) {
        text += engine::SystemErrorMessage(photos.front().code);
    }
    return text;
}

}  // namespace

PhotoListError::PhotoListError(const std::string& heading, const std::vector<Photo>& photos)
    : std::runtime_error(Text(heading, photos)) {}

}  // namespace velmora::form
