/*
 * A character is a delimiter if it occurs anywhere in the configured string, so an empty string
 * makes no character one.
 */
#include "fake/fake_platform.h"

namespace velmora::fake {

bool FakePlatform::IsPathDelimiter(char c) const {
    return delimiters_.find(c) != std::string::npos;
}

}  // namespace velmora::fake
