#include "ui/qt/qt_image_list.h"

#include "ui/qt/qt_shell.h"

namespace velmora::ui::qt {

void QtImageList::ShareHandle(ImageListHandle handle) {
    icons_ = QtShell::FromHandle(handle);
}

}  // namespace velmora::ui::qt
