#pragma once

#include <memory>
#include <string>

#include "ui/image_list_handle.h"
#include "ui/message_filter.h"

namespace velmora::ui {

// How a window that the shell opens for a web address is shown.
enum class ShowCommand {
    Show,          // SW_SHOW
    ShowMaximized  // SW_SHOWMAXIMIZED
};

// The system shell's services.
class Shell {
  public:
    virtual ~Shell() = default;

    // The system's list of small file-type icons.
    virtual ImageListHandle SystemSmallImageList() = 0;
    // The index in that list of the icon for a file named like path; from the name's extension
    // only, the file is not opened.
    virtual int FileIconIndex(const std::string& path) = 0;
    // Opens a web address with the default operation; the result is ignored.
    virtual void OpenAddress(const std::string& address, ShowCommand show) = 0;
    // The system's message filter function, or nullptr where the system has none.
    virtual std::unique_ptr<MessageFilter> LookupMessageFilter() = 0;
};

}  // namespace velmora::ui
