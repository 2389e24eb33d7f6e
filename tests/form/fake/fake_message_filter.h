#pragma once

#include "fake/call_log.h"
#include "ui/message_filter.h"

namespace velmora::fake {

// The system's message filter function; writes "Allow <message>" for each call and
// "ReleaseMessageFilter" when it is destroyed (the library released).
class FakeMessageFilter : public ui::MessageFilter {
  public:
    explicit FakeMessageFilter(CallLog& log) : log_(log) {}
    ~FakeMessageFilter() override;
    FakeMessageFilter(const FakeMessageFilter&) = delete;
    FakeMessageFilter& operator=(const FakeMessageFilter&) = delete;

    void Allow(ui::FilteredMessage message) override;

  private:
    CallLog& log_;
};

}  // namespace velmora::fake
