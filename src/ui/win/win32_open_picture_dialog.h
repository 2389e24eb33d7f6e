#pragma once

#include <windows.h>

#include <commdlg.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/error_boundary.h"
#include "ui/form_layout.h"
#include "ui/open_picture_dialog.h"
#include "ui/win/picture_preview.h"

namespace velmora::ui::win {

// What the open dialog asks of the system: to show the common dialog, and to read the file
// whose picture the pane shows. A test wraps them to count what the dialog does.
struct OpenDialogCalls {
    std::function<BOOL(OPENFILENAMEW* dialog)> show = &::GetOpenFileNameW;
    PictureFileReader read_picture = ReadPictureFile;
};

// The system's open dialog with a picture pane beside its standard controls.
class Win32OpenPictureDialog : public OpenPictureDialog {
  public:
    // The selection buffer starts at buffer_size characters and grows when the dialog reports
    // it too small.
    static constexpr std::size_t kBufferSize = 65535;

    Win32OpenPictureDialog(HWND owner, const OpenDialogLayout& layout, ErrorBoundary& errors,
                           std::size_t buffer_size = kBufferSize, OpenDialogCalls calls = {})
        : owner_(owner),
          layout_(layout),
          errors_(errors),
          buffer_size_(buffer_size),
          calls_(std::move(calls)) {}

    bool Execute() override;
    std::vector<std::string> Files() const override { return files_; }

  private:
    DWORD Flags() const;
    static UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM w, LPARAM l);

    HWND owner_;
    OpenDialogLayout layout_;
    ErrorBoundary& errors_;
    std::size_t buffer_size_;
    OpenDialogCalls calls_;
    std::vector<std::string> files_;
};

}  // namespace velmora::ui::win
