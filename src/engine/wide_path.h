#pragma once

#include <string>

namespace velmora::engine {

// Windows only: a path made absolute without reading its names, where the system's own way
// (GetFullPathNameW) drops a trailing dot or space from every name and folds "." and "..". A
// relative path is joined to the current folder ("C:name" to drive C's own current folder,
// "\name" to the current folder's drive or share), "/" becomes "\" and a run of separators
// one; every name is kept exactly. A path with the "\\?\" prefix is literal already and comes
// back as it is.
std::wstring AbsolutePath(const std::wstring& path);

// Windows only: the system's UTF-16 name of a path the program holds in UTF-8, in the "\\?\"
// form, which the system takes literally: the file opened is the one the path names, never one
// whose name differs by a trailing dot or space, and paths of up to 32,767 characters work.
// The path is made absolute by AbsolutePath first; a share's "\\server\share\..." becomes
// "\\?\UNC\server\share\...", the device namespace "\\.\" becomes "\\?\". A surrogate that
// stands on its own in a Windows name is held as the three bytes UTF-8 gives its code point,
// and comes back as itself.
std::wstring WidePath(const std::string& path);

}  // namespace velmora::engine
