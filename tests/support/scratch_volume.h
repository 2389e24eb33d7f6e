#pragma once

#include <cstdint>
#include <string>

namespace velmora::test {

// A small file system mounted for one test and taken away with everything on it when the test
// ends, also when it fails: a tmpfs, or an image file on a loop device made with mkfs. Mounting
// needs root and the file system's tools; where either is missing, Unavailable() says why.
class ScratchVolume {
  public:
    enum class Kind { Tmpfs, Ext4, Btrfs, Xfs };

    ScratchVolume(Kind kind, std::int64_t size);
    ~ScratchVolume();
    ScratchVolume(const ScratchVolume&) = delete;
    ScratchVolume& operator=(const ScratchVolume&) = delete;

    // Empty once mounted; otherwise the reason for a skipped test.
    const std::string& Unavailable() const { return unavailable_; }
    // The full path of a name on the volume.
    std::string operator/(const std::string& name) const { return mount_point_ + "/" + name; }

    // The bytes this user may still write there.
    std::int64_t Free() const;
    // Takes room with files of its own until at most free bytes (and not much less) are left.
    void FillLeaving(std::int64_t free);
    // Waits until everything written to the volume so far is on its disk.
    void Sync() const;
    // Shuts the volume down at once, as a power loss or a pulled card would, without writing
    // anything it still holds in memory (what `xfs_io -x -c shutdown` does, on the file systems
    // that allow it), then mounts it again: what is on the disk is what a restart would find.
    // Empty when done; otherwise why it could not be.
    std::string CutPowerAndMountAgain();

  private:
    std::string folder_;  // holds the image and the mount point
    std::string image_;   // empty for a tmpfs
    std::string type_;
    std::string mount_point_;
    std::string unavailable_;
    bool mounted_ = false;
    int fills_ = 0;
};

}  // namespace velmora::test
