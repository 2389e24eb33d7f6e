/*
 * Answers shell requests from fixed or scripted values and logs each call by name, so tests can
 * check the order of calls and what was opened.
 */
#include "fake/fake_shell.h"

#include "fake/fake_message_filter.h"

namespace velmora::fake {

ui::ImageListHandle FakeShell::SystemSmallImageList() {
    log_.Add("SystemSmallImageList");
    return SystemListHandle();
}

// The handle is the address of the system_list_ member, so it stays the same for this shell's
// lifetime and differs between shells.
ui::ImageListHandle FakeShell::SystemListHandle() const {
    // An opaque value: nobody looks behind it.
    return reinterpret_cast<ui::ImageListHandle>(const_cast<int*>(&system_list_));
}

int FakeShell::FileIconIndex(const std::string& /*path*/) {
    ++icon_lookups_;
    return icon_index_;
}

void FakeShell::OpenAddress(const std::string& address, ui::ShowCommand show) {
    log_.Add("OpenAddress");
    opened_.push_back({address, show});
}

// With the filter present, each lookup makes a new filter that writes to this same log, and
// destroying it logs the release.
std::unique_ptr<ui::MessageFilter> FakeShell::LookupMessageFilter() {
    log_.Add("LookupMessageFilter");
    if (!filter_present_) {
        return nullptr;
    }
    return std::make_unique<FakeMessageFilter>(log_);
}

}  // namespace velmora::fake
