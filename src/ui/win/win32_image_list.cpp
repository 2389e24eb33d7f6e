/*
 * Keeps the image list handle it is given and passes it to every list view registered through
 * ShowIn.
 */
#include "ui/win/win32_image_list.h"

namespace velmora::ui::win {

void Win32ImageList::ShareHandle(ImageListHandle handle) {
    handle_ = reinterpret_cast<HIMAGELIST>(handle);
    for (Win32ListView* list_view : list_views_) {
        list_view->SetSmallImages(handle_);
    }
}

}  // namespace velmora::ui::win
