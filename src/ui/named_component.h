#pragma once

#include <stdexcept>
#include <string>

namespace velmora::ui {

// The error for a component that a form's layout does not name: "no component named <name>".
std::out_of_range NoComponentNamed(const std::string& name);

// The component a form keeps under name in components (a map from names to owning or plain
// pointers); raises NoComponentNamed when there is none.
template <class Map>
auto& Named(const Map& components, const std::string& name) {
    const auto found = components.find(name);
    if (found == components.end()) {
        throw NoComponentNamed(name);
    }
    return *found->second;
}

}  // namespace velmora::ui
