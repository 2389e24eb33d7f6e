#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::form {

// Several photos told in one error box: a head line, then each photo's full path in quotes, one
// a line, and the system's message. Messages that differ from photo to photo stand beside their
// paths instead. A long list ends after kListed photos with the number of those left out.
class PhotoListError : public std::runtime_error {
  public:
    static constexpr std::size_t kListed = 10;

    // One photo of the list: its full path and the system's error number for it.
    struct Photo {
        std::string path;
        int code;
    };

    // heading is the head line, with the number of photos in it; photos holds two or more.
    PhotoListError(const std::string& heading, const std::vector<Photo>& photos);
};

}  // namespace velmora::form
