#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ui/error_boundary.h"
#include "ui/form_layout.h"
#include "ui/open_picture_dialog.h"

namespace velmora::ui::win {

// The system's open dialog with a picture pane beside its standard controls.
class Win32OpenPictureDialog : public OpenPictureDialog {
  public:
    // The selection buffer starts at buffer_size characters and grows when the dialog reports
    // it too small.
    static constexpr std::size_t kBufferSize = 65535;

    Win32OpenPictureDialog(HWND owner, const OpenDialogLayout& layout, ErrorBoundary& errors,
                           std::size_t buffer_size = kBufferSize)
        : owner_(owner), layout_(layout), errors_(errors), buffer_size_(buffer_size) {}

    bool Execute() override;
    std::vector<std::string> Files() const override { return files_; }

    // How many times the last Execute showed the dialog (more than once when the selection
    // did not fit the buffer).
    int Runs() const { return runs_; }
    std::size_t BufferSize() const { return buffer_size_; }
    // How many pictures the last Execute decoded for its preview.
    int PreviewDecodes() const { return preview_decodes_; }

  private:
    DWORD Flags() const;
    static UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM w, LPARAM l);

    HWND owner_;
    OpenDialogLayout layout_;
    ErrorBoundary& errors_;
    std::size_t buffer_size_;
    std::vector<std::string> files_;
    int runs_ = 0;
    int preview_decodes_ = 0;
};

}  // namespace velmora::ui::win
