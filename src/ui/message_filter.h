#pragma once

namespace velmora::ui {

// The messages a process with raised rights lets through from less privileged processes.
enum class FilteredMessage {
    CopyGlobalData,  // 0x0049, which carries the dropped data
    DropFiles        // WM_DROPFILES
};

// The system's message filter function, looked up at run time where the system has one;
// destroying this object releases the library it came from.
class MessageFilter {
  public:
    virtual ~MessageFilter() = default;

    // Adds a message to the filter; the result is ignored.
    virtual void Allow(FilteredMessage message) = 0;
};

}  // namespace velmora::ui
