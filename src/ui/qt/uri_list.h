#pragma once

#include <string>
#include <vector>

namespace velmora::ui::qt {

// The local files of a drop's text/uri-list, in its order, as the bytes of their names: each
// "file:" URL whose host is empty or "localhost", percent-decoded byte by byte, so that a name
// that is no valid UTF-8 keeps its bytes. URLs of other schemes or of other hosts, a path that
// would hold a NUL, and comment lines are left out.
std::vector<std::string> LocalFiles(const std::string& uri_list);

}  // namespace velmora::ui::qt
