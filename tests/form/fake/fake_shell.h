#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fake/call_log.h"
#include "ui/shell.h"

namespace velmora::fake {

// The system shell. The system image list is a fixed handle; every file gets the same icon
// index (IconIndex()); web addresses opened are recorded with their show command; the message
// filter is present or absent as scripted (present by default).
class FakeShell : public ui::Shell {
  public:
    struct OpenedAddress {
        std::string address;
        ui::ShowCommand show;
    };

    explicit FakeShell(CallLog& log) : log_(log) {}

    ui::ImageListHandle SystemSmallImageList() override;
    int FileIconIndex(const std::string& path) override;
    void OpenAddress(const std::string& address, ui::ShowCommand show) override;
    std::unique_ptr<ui::MessageFilter> LookupMessageFilter() override;

    // The handle SystemSmallImageList() answers.
    ui::ImageListHandle SystemListHandle() const;
    int IconIndex() const { return icon_index_; }
    void SetIconIndex(int index) { icon_index_ = index; }
    void SetMessageFilterPresent(bool present) { filter_present_ = present; }
    const std::vector<OpenedAddress>& OpenedAddresses() const { return opened_; }
    int IconLookups() const { return icon_lookups_; }

  private:
    CallLog& log_;
    int system_list_ = 0;  // its address is the handle
    int icon_index_ = 5;
    int icon_lookups_ = 0;
    bool filter_present_ = true;
    std::vector<OpenedAddress> opened_;
};

}  // namespace velmora::fake
