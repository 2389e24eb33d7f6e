#pragma once

#include <windows.h>

#include "ui/message_filter.h"

namespace velmora::ui::win {

// ChangeWindowMessageFilter, found in user32 at run time; the library reference taken for the
// look-up is released when this object goes.
class Win32MessageFilter : public MessageFilter {
  public:
    using FilterFunction = BOOL(WINAPI*)(UINT message, DWORD flag);

    Win32MessageFilter(HMODULE library, FilterFunction function)
        : library_(library), function_(function) {}
    ~Win32MessageFilter() override;
    Win32MessageFilter(const Win32MessageFilter&) = delete;
    Win32MessageFilter& operator=(const Win32MessageFilter&) = delete;

    void Allow(FilteredMessage message) override;

  private:
    HMODULE library_;
    FilterFunction function_;
};

}  // namespace velmora::ui::win
