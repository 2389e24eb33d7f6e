#pragma once

#include <windows.h>

namespace velmora::ui::win {

// The dialog template that the open dialog grows by: the standard controls stay where the
// placeholder stc32 says, and to their right an owner-drawn picture pane. Built in memory, so
// that the library needs no resources of its own.
class PreviewTemplate {
  public:
    static constexpr int kPaneId = 0x0500;

    PreviewTemplate();
    ~PreviewTemplate();
    PreviewTemplate(const PreviewTemplate&) = delete;
    PreviewTemplate& operator=(const PreviewTemplate&) = delete;

    // The template memory, as OPENFILENAME.hInstance takes it with OFN_ENABLETEMPLATEHANDLE.
    HINSTANCE Handle() const { return reinterpret_cast<HINSTANCE>(memory_); }

  private:
    HGLOBAL memory_;
};

}  // namespace velmora::ui::win
