#include "ui/win/system_icons.h"

#include <commoncontrols.h>
#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "ui/win/dpi.h"

namespace velmora::ui::win {

namespace {

int IconSize(HIMAGELIST list) {
    int width = 0;
    int height = 0;
    return ::ImageList_GetIconSize(list, &width, &height) ? width : 0;
}

// The system's icon lists, each as it is handed out: the list lives as long as the process, so
// the reference the call gives is not kept.
std::vector<HIMAGELIST> SystemLists() {
    std::vector<HIMAGELIST> lists;
    for (const int kind : {SHIL_SMALL, SHIL_SYSSMALL, SHIL_LARGE, SHIL_EXTRALARGE}) {
        IImageList* list = nullptr;
        if (SUCCEEDED(
                ::SHGetImageList(kind, __uuidof(IImageList), reinterpret_cast<void**>(&list))) &&
            list != nullptr) {
            // The interface of the common controls' image list is the list's handle.
            lists.push_back(reinterpret_cast<HIMAGELIST>(list));
            list->Release();
        }
    }
    return lists;
}

}  // namespace

HIMAGELIST SmallIconsAt(HIMAGELIST bound, UINT dpi) {
    const int wanted = SmallIconSize(dpi);
    if (bound == nullptr || IconSize(bound) == wanted) {
        return bound;
    }
    const std::vector<HIMAGELIST> lists = SystemLists();
    if (std::find(lists.begin(), lists.end(), bound) == lists.end()) {
        return bound;
    }
    HIMAGELIST best = bound;
    int best_size = IconSize(bound);
    for (HIMAGELIST list : lists) {
        const int size = IconSize(list);
        // The nearest size that is not larger, or else the smallest larger one.
        const bool better =
            best_size > wanted ? size < best_size : size <= wanted && size > best_size;
        if (better) {
            best = list;
            best_size = size;
        }
    }
    return best;
}

}  // namespace velmora::ui::win
