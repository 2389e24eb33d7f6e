#pragma once

#include <string>
#include <vector>

#include "ui/drop.h"

namespace velmora::fake {

// One drop from the shell with scripted names. Records what the window logic asked of it.
class FakeDrop : public ui::Drop {
  public:
    explicit FakeDrop(std::vector<std::string> names) : names_(std::move(names)) {}

    unsigned Count() override { return static_cast<unsigned>(names_.size()); }
    // The name as the shell hands it: whole; an index past the end reads as empty.
    std::string Path(unsigned index) override;
    void Finish() override { ++finish_calls_; }

    int FinishCalls() const { return finish_calls_; }
    // The indexes read, in order.
    const std::vector<unsigned>& IndexesRead() const { return indexes_read_; }

  private:
    std::vector<std::string> names_;
    int finish_calls_ = 0;
    std::vector<unsigned> indexes_read_;
};

}  // namespace velmora::fake
