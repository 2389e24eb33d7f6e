#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/damaged_photo_error.h"

// Several photos of one clearing whose cut could not be put back, told in one error box: a
// head line with their number, then each photo's full path in quotes, one a line, and the
// system's message. Messages that differ from photo to photo stand beside their paths instead.
// A long list ends after kListed photos with the number of those left out.
class DamagedPhotos : public std::runtime_error {
  public:
    static constexpr std::size_t kListed = 10;

    // photos holds two or more errors; one photo is told by its own error.
    explicit DamagedPhotos(const std::vector<velmora::DamagedPhotoError>& photos);
};
