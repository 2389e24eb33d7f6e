#pragma once

#include <memory>
#include <string>

namespace velmora::test {

class ScratchVolume;

// A volume of kSize bytes for one test, to run out of room on: natively a tmpfs the test
// mounts itself; under Wine the one the test command mounted for the run and named in
// VELMORA_SMALL_VOLUME (tests/engine/with-small-volume). Unavailable() says why there is none.
class SmallVolume {
  public:
    static constexpr long kSize = 1 << 20;

    SmallVolume();
    ~SmallVolume();
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    const std::string& Unavailable() const { return unavailable_; }
    // The full path of a name on the volume.
    std::string operator/(const std::string& name) const;

  private:
    std::unique_ptr<ScratchVolume> mounted_;
    std::string folder_;
    std::string unavailable_;
};

}  // namespace velmora::test
