#pragma once

#include <functional>
#include <string>

#include "ui/button.h"
#include "ui/image_list.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/open_picture_dialog.h"
#include "ui/window.h"

namespace velmora::ui {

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

    // Asked first when the user closes the form: setting can_close to false keeps it open, and
    // the close is then not carried out.
    virtual void SetOnCloseQuery(std::function<void(bool& can_close)> handler) = 0;
    // Called when the user closes the form, before it goes; closing the main form ends the
    // message loop.
    virtual void SetOnClose(std::function<void()> handler) = 0;
    // Called when the user's session is ending (logging off, shutting down): the system ends
    // the program without closing its window, at any time once the handler has returned.
    // Only Windows tells its programs so.
    virtual void SetOnSessionEnd(std::function<void()> handler) = 0;
    // Makes the form visible.
    virtual void Show() = 0;
    // Closes the form as the user's close does: the close query, then the close handler.
    virtual void Close() = 0;

    // While busy, the pointer over the form shows that the program is at work.
    virtual void SetBusy(bool busy) = 0;
    // How far the work in hand has come, shown on the program's taskbar button where the
    // system has one; SetBusy(false) takes it away.
    virtual void SetProgress(int done, int total) = 0;
};

}  // namespace velmora::ui
