/*
 * Hands out icon indices by MIME type and caches each type's index, so a repeated type reuses its
 * icon. A new type takes the theme's icon, then the theme's generic icon, then the style's file
 * icon.
 */
#include "ui/qt/icon_list.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QMimeType>
#include <QStyle>

#include "ui/qt/text.h"

namespace velmora::ui::qt {

namespace {

QIcon GenericFileIcon() {
    return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}

}  // namespace

IconList::IconList() {
    // Registers the generic icon under application/octet-stream, so index 0 also serves any file
    // whose extension maps to that default type.
    Add(QStringLiteral("application/octet-stream"), GenericFileIcon());
}

int IconList::IndexFor(const std::string& path) {
    // Built once and shared by every call. Matching by extension only means the file is never
    // opened or read.
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(ToQString(path), QMimeDatabase::MatchExtension);
    const std::string key = ToStdString(type.name());
    const auto found = by_mime_.find(key);
    if (found != by_mime_.end()) {
        return found->second;
    }
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull()) {
        icon = QIcon::fromTheme(type.genericIconName(), GenericFileIcon());
    }
    return Add(type.name(), icon);
}

QIcon IconList::At(int index) const {
    return index >= 0 && index < Count() ? icons_[static_cast<std::size_t>(index)] : QIcon();
}

int IconList::Add(const QString& mime_name, const QIcon& icon) {
    const int index = Count();
    icons_.push_back(icon);
    // An existing name would be overwritten here, but IndexFor adds only names it did not find.
    by_mime_[ToStdString(mime_name)] = index;
    return index;
}

}  // namespace velmora::ui::qt
