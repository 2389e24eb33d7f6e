#pragma once

#include <QIcon>
#include <QString>

#include <string>
#include <unordered_map>
#include <vector>

namespace velmora::ui::qt {

// The file-type icons the layer hands out by index, as the system's small-icon list does on
// Windows: one entry per MIME type met so far, drawn from the desktop's icon theme. Index 0 is
// the generic file icon.
class IconList {
  public:
    IconList();

    // The index of the icon for a file named like path, from the name's extension only.
    int IndexFor(const std::string& path);
    // The icon at index; a null icon for an index out of range.
    QIcon At(int index) const;
    int Count() const { return static_cast<int>(icons_.size()); }

  private:
    int Add(const QString& mime_name, const QIcon& icon);

    std::vector<QIcon> icons_;
    std::unordered_map<std::string, int> by_mime_;
};

}  // namespace velmora::ui::qt
