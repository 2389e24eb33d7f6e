#pragma once

#include <functional>
#include <string>

#include "ui/button.h"
#include "ui/image_list.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/open_picture_dialog.h"
#include "ui/window.h"

namespace ui {

// A form built from a FormLayout. Components are handed out by the names the layout gives
// them; a name the layout lacks raises std::out_of_range, "no component named <name>".
class Form : public Window {
  public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;

    virtual Button& FindButton(const std::string& name) = 0;
    virtual Label& FindLabel(const std::string& name) = 0;
    virtual ListView& FindListView(const std::string& name) = 0;
    virtual ImageList& FindImageList(const std::string& name) = 0;
    virtual OpenPictureDialog& FindOpenDialog(const std::string& name) = 0;

    // Called when the user closes the form, before it goes; closing the main form ends the
    // message loop.
    virtual void SetOnClose(std::function<void()> handler) = 0;
    // Makes the form visible.
    virtual void Show() = 0;
};

}  // namespace ui
