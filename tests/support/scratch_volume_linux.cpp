/*
 * Makes throwaway Linux volumes for tests. The constructor either records why it cannot (not root,
 * no mkfs tool, a failed mount) or creates a mkdtemp folder with a mount point. Except for tmpfs,
 * that folder also holds an image, formatted and loop-mounted by spawned tools. Free, Sync,
 * FillLeaving and CutPowerAndMountAgain all act through the mount point, so they need a mounted
 * volume. The destructor unmounts, detaching if the volume is busy, and removes the folder only
 * once the mount point is gone.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "support/scratch_volume.h"

extern char** environ;

namespace velmora::test {

namespace {

// Whether a program of that name can be started, from PATH or the system's own folders.
bool Installed(const std::string& tool) {
    // An unset PATH counts as empty. The system folders are appended so that mkfs tools under
    // /usr/sbin are found even when PATH lacks them.
    std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    path += ":/usr/sbin:/sbin";
    std::size_t at = 0;
    // Using <= lets the last entry be visited. Empty entries, where end equals at, are skipped
    // rather than taken as the current folder.
    while (at <= path.size()) {
        // When no more colons are found, npos is clamped to the string's end.
        const std::size_t end = std::min(path.find(':', at), path.size());
        if (end > at && ::access((path.substr(at, end - at) + "/" + tool).c_str(), X_OK) == 0) {
            return true;
        }
        at = end + 1;
    }
    return false;
}

// Runs a program quietly and answers its exit status (-1 when it could not be started).
int Run(const std::vector<std::string>& arguments) {
    // argv points into the strings held by arguments, which must stay alive until the spawn has
    // happened.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and error go to /dev/null, so the tools print nothing into the test log.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The system's folders come first, so that mkfs and mount are found without root's PATH.
    const std::string search = std::string("PATH=/usr/sbin:/sbin:/usr/bin:/bin");
    std::vector<char*> env{const_cast<char*>(search.c_str()), nullptr};
    pid_t pid = 0;
    // The child's whole environment is the single PATH entry above.
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    // Waits again when a signal interrupts the wait.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal also answers -1, like one that never started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const char* Name(ScratchVolume::Kind kind) {
    switch (kind) {
        case ScratchVolume::Kind::Tmpfs:
            return "tmpfs";
        case ScratchVolume::Kind::Ext4:
            return "ext4";
        case ScratchVolume::Kind::Btrfs:
            return "btrfs";
        case ScratchVolume::Kind::Xfs:
            return "xfs";
    }
    return "?";
}

const char* Package(ScratchVolume::Kind kind) {
    switch (kind) {
        case ScratchVolume::Kind::Btrfs:
            return "btrfs-progs";
        case ScratchVolume::Kind::Xfs:
            return "xfsprogs";
        // Ext4 falls here. Tmpfs never asks, since it needs no mkfs.
        default:
            return "e2fsprogs";
    }
}

}  // namespace

ScratchVolume::ScratchVolume(Kind kind, std::int64_t size) {
    const std::string name = Name(kind);
    type_ = name;
    // Root is checked first, so a user without root gets that reason even when the tool is missing
    // too.
    if (::geteuid() != 0) {
        unavailable_ = "mounting a " + name + " volume needs root";
        return;
    }
    const std::string mkfs = "mkfs." + name;
    if (kind != Kind::Tmpfs && !Installed(mkfs)) {
        unavailable_ = mkfs + " is not installed (package " + Package(kind) + ")";
        return;
    }
    std::string pattern =
        std::filesystem::temp_directory_path().string() + "/velmora-volume-XXXXXX";
    // mkdtemp fills in the XXXXXX in place. Failing here throws rather than marking the volume
    // unavailable.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder for a volume");
    }
    folder_ = pattern;
    mount_point_ = folder_ + "/mnt";
    ::mkdir(mount_point_.c_str(), 0777);
    if (kind == Kind::Tmpfs) {
        // The size is in bytes, e.g. size=1048576 for a 1 MiB tmpfs.
        const std::string options = "size=" + std::to_string(size);
        mounted_ = ::mount("velmora-test", mount_point_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    } else {
        image_ = folder_ + "/volume.img";
        const std::string& image = image_;
        const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        // ftruncate gives an image of size bytes. If open or truncate fails, sized stays false and
        // neither mkfs nor mount runs.
        const bool sized = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        std::vector<std::string> make{mkfs, "-q"};
        // mke2fs takes -F to force work on a plain file; the btrfs and xfs tools take -f.
        make.push_back(kind == Kind::Ext4 ? "-F" : "-f");
        if (kind == Kind::Ext4) {
            make.insert(make.end(), {"-m", "0"});  // no blocks kept back for root, who tests
        }
        make.push_back(image);
        // Short-circuiting means mount runs only after mkfs has exited 0.
        mounted_ = sized && Run(make) == 0 &&
                   Run({"mount", "-t", name, "-o", "loop", image, mount_point_}) == 0;
    }
    if (!mounted_) {
        unavailable_ = "cannot mount a " + name + " volume here";
        return;
    }
    ::chmod(mount_point_.c_str(), 0777);
}

ScratchVolume::~ScratchVolume() {
    // mounted_ is false after a failed remount, so no unmount is tried then.
    if (mounted_ && ::umount2(mount_point_.c_str(), 0) != 0) {
        // Still in use by something that will let go: detached now, gone when it does.
        ::umount2(mount_point_.c_str(), MNT_DETACH);
    }
    if (!folder_.empty()) {
        ::rmdir(mount_point_.c_str());
        std::error_code ignored;
        // The folder is removed only when the mount point is gone, so remove_all never descends
        // into a volume still attached.
        if (!std::filesystem::exists(mount_point_, ignored)) {
            std::filesystem::remove_all(folder_, ignored);
        }
    }
}

std::int64_t ScratchVolume::Free() const {
    struct statvfs st {};
    if (::statvfs(mount_point_.c_str(), &st) != 0) {
        throw std::runtime_error("cannot read the room on " + mount_point_);
    }
    // Blocks available to unprivileged users times the fragment size: 200 blocks of 4096 bytes
    // give 819200.
    return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

void ScratchVolume::Sync() const {
    const int fd = ::open(mount_point_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // syncfs flushes only the file system that holds fd, that is, this volume.
    const bool synced = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!synced) {
        throw std::runtime_error("cannot sync " + mount_point_);
    }
}

std::string ScratchVolume::CutPowerAndMountAgain() {
    // A tmpfs has no image, so there is nothing to mount again.
    if (image_.empty()) {
        return "a " + type_ + " volume has no disk to find again";
    }
    if (!Installed("xfs_io")) {
        return "xfs_io is not installed (package xfsprogs)";
    }
    // No flag: the log is not flushed either.
    if (Run({"xfs_io", "-x", "-c", "shutdown", mount_point_}) != 0) {
        return "this " + type_ + " volume cannot be shut down";
    }
    // The shut-down file system must be unmounted before its image can be mounted again. Failing
    // either step throws, because the volume is then in no known state.
    if (::umount2(mount_point_.c_str(), 0) != 0) {
        throw std::runtime_error("cannot unmount " + mount_point_ + " after its shutdown");
    }
    // mounted_ tracks this remount so the destructor knows whether to unmount.
    mounted_ = Run({"mount", "-t", type_, "-o", "loop", image_, mount_point_}) == 0;
    if (!mounted_) {
        throw std::runtime_error("cannot mount " + image_ + " again");
    }
    return std::string();
}

void ScratchVolume::FillLeaving(std::int64_t free) {
    // Each round allocates what the volume says is too much; copy-on-write volumes count their
    // room only roughly until the allocations are committed, hence the rounds.
    for (int round = 0; round < 20; ++round) {
        // With 900000 bytes free and free 100000, this round allocates 800000.
        const std::int64_t excess = Free() - free;
        if (excess <= 0) {
            return;
        }
        // fills_ keeps file names unique across rounds and across calls.
        const std::string path = *this / ("fill-" + std::to_string(fills_++));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            throw std::runtime_error("cannot fill " + mount_point_);
        }
        // When fallocate refuses the whole excess, it tries half, then a quarter, down to 4096
        // bytes. If every size fails, the file stays empty and the next round measures again.
        for (std::int64_t chunk = excess; chunk >= 4096; chunk /= 2) {
            if (::fallocate(fd, 0, 0, static_cast<off_t>(chunk)) == 0) {
                break;
            }
        }
        ::syncfs(fd);
        ::close(fd);
    }
    // Reached only after 20 rounds still leave more than free bytes.
    throw std::runtime_error("cannot fill " + mount_point_ + " to the room asked");
}

}  // namespace velmora::test
