#pragma once

#include <QObject>

#include <unordered_map>

#include "ui/window.h"

namespace velmora::ui::qt {

// The widgets that take dropped files, and the layer's window each stands for: the form's own
// widget, and the list view's frame and viewport (Qt delivers drags to the viewport).
class DropTargets {
  public:
    void Add(const QObject* widget, Window* window) { targets_[widget] = window; }
    void Remove(const QObject* widget) { targets_.erase(widget); }
    // The window a widget stands for, or nullptr when it takes no drops.
    Window* Find(const QObject* widget) const {
        const auto found = targets_.find(widget);
        return found == targets_.end() ? nullptr : found->second;
    }
    // A widget that stands for window, or nullptr when none does.
    const QObject* WidgetOf(const Window& window) const {
        for (const auto& [widget, ours] : targets_) {
            if (ours == &window) {
                return widget;
            }
        }
        return nullptr;
    }

  private:
    std::unordered_map<const QObject*, Window*> targets_;
};

}  // namespace velmora::ui::qt
