#pragma once

#include <QString>

#include <optional>
#include <string>

namespace velmora::ui::qt {

// The bytes of the file that a path from Qt's file dialog stands for. Qt reads names as UTF-8:
// its dialog leaves out a name that is no UTF-8, and a name typed as a file manager shows it
// has U+FFFD for each stray byte, so its text no longer names the file. A part of the path
// without U+FFFD is its UTF-8; a part with it is the one entry of its folder whose name reads
// the same. Nothing when no entry does, or more than one (a name in another encoding beside a
// name that is the UTF-8 of the replacement characters): the text does not tell which file the
// user meant.
std::optional<std::string> ExactPath(const QString& path);

}  // namespace velmora::ui::qt
