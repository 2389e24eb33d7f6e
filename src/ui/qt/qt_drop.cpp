#include "ui/qt/qt_drop.h"

namespace ui::qt {

std::string QtDrop::Name(unsigned index) {
    return index < names_.size() ? names_[index] : std::string();
}

}  // namespace ui::qt
