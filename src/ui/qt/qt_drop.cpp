/*
 * Returns a dropped file's name by index, or an empty string past the end.
 */
#include "ui/qt/qt_drop.h"

namespace velmora::ui::qt {

std::string QtDrop::Path(unsigned index) {
    return index < names_.size() ? names_[index] : std::string();
}

}  // namespace velmora::ui::qt
