/*
 * Serves file icons and opens web addresses through Qt; the image-list handle is only the address
 * of the shell's own IconList, and FromHandle casts it back.
 */
#include "ui/qt/qt_shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/qt/text.h"

namespace velmora::ui::qt {

ImageListHandle QtShell::SystemSmallImageList() {
    return reinterpret_cast<ImageListHandle>(&icons_);
}

void QtShell::OpenAddress(const std::string& address, ShowCommand /*show*/) {
    QDesktopServices::openUrl(QUrl(ToQString(address)));
}

IconList* QtShell::FromHandle(ImageListHandle handle) {
    return reinterpret_cast<IconList*>(handle);
}

}  // namespace velmora::ui::qt
