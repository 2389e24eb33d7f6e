/*
 * Builds the out_of_range error that Named raises when a form's map has no entry for the name.
 */
#include "ui/named_component.h"

namespace velmora::ui {

std::out_of_range NoComponentNamed(const std::string& name) {
    return std::out_of_range("no component named " + name);
}

}  // namespace velmora::ui
