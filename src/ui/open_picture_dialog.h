#pragma once

#include <string>
#include <vector>

namespace velmora::ui {

// The modal open-picture dialog; filter and options come from the form's layout.
class OpenPictureDialog {
  public:
    virtual ~OpenPictureDialog() = default;

    // Runs the dialog; true when the user confirmed a selection.
    virtual bool Execute() = 0;
    // The full paths selected in the last confirmed run, in the order the dialog gives them.
    virtual std::vector<std::string> Files() const = 0;
};

}  // namespace velmora::ui
