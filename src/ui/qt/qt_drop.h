#pragma once

#include <string>
#include <vector>

#include "ui/drop.h"

namespace velmora::ui::qt {

// The local files of one drop, in the order the drag source listed them, as the bytes of their
// names.
class QtDrop : public Drop {
  public:
    explicit QtDrop(std::vector<std::string> names) : names_(std::move(names)) {}

    unsigned Count() override { return static_cast<unsigned>(names_.size()); }
    std::string Path(unsigned index) override;
    void Finish() override { finished_ = true; }
    bool Finished() const { return finished_; }

  private:
    std::vector<std::string> names_;
    bool finished_ = false;
};

}  // namespace velmora::ui::qt
