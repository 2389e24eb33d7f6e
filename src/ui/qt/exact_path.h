#pragma once

#include <QString>

#include <optional>
#include <string>

namespace ui::qt {

// The bytes of the file that a path from Qt's file dialog stands for. The dialog shows every
// name decoded as UTF-8, each byte that is no UTF-8 as U+FFFD, so such a path's text no longer
// names the file. A part of the path without U+FFFD is its UTF-8; a part with it is the one
// entry of its folder whose name reads the same. Nothing when no entry does, or more than one
// (a name in another encoding beside one that reads alike): the text does not tell which file
// the user picked.
std::optional<std::string> ExactPath(const QString& path);

}  // namespace ui::qt
