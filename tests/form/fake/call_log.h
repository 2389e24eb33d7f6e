#pragma once

#include <string>
#include <vector>

namespace velmora::fake {

// The calls the fake layer saw, in order, as short texts ("ShareHandle", "Allow DropFiles").
// Only the calls whose order matters are written here; everything else is kept by the fake
// component that received it.
class CallLog {
  public:
    void Add(std::string call) { entries_.push_back(std::move(call)); }
    const std::vector<std::string>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

  private:
    std::vector<std::string> entries_;
};

}  // namespace velmora::fake
