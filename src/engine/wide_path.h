#pragma once

#include <string>

namespace velmora {

// Windows only: the system's UTF-16 text of a UTF-8 one. A surrogate that stands on its own
// comes back as itself; a byte that starts no character reads as U+FFFD.
std::wstring WideText(const std::string& text);

// Windows only: the system's UTF-16 name of a path the program holds in UTF-8. A surrogate that
// stands on its own in a Windows name is held as the three bytes UTF-8 gives its code point,
// and comes back as itself. A path as long as MAX_PATH or longer is made absolute and given the
// "\\?\" prefix, under which the system takes paths of up to 32,767 characters.
std::wstring WidePath(const std::string& path);

}  // namespace velmora
