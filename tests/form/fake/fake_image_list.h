#pragma once

#include "fake/call_log.h"
#include "ui/image_list.h"

namespace velmora::fake {

// An image list component; remembers the list it was given.
class FakeImageList : public ui::ImageList {
  public:
    explicit FakeImageList(CallLog& log) : log_(log) {}

    void ShareHandle(ui::ImageListHandle handle) override {
        log_.Add("ShareHandle");
        shared_ = handle;
    }
    ui::ImageListHandle SharedHandle() const { return shared_; }

  private:
    CallLog& log_;
    ui::ImageListHandle shared_ = nullptr;
};

}  // namespace velmora::fake
