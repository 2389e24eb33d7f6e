#pragma once

#include <string>

namespace velmora::bench {

// The kind of file system that holds folder, for the benchmarks' headings ("ext2/3/4", "tmpfs",
// "NTFS"...).
std::string FileSystemName(const std::string& folder);

// Writes back the dirty pages of the file system that holds folder and waits for them (POSIX;
// nothing on Windows), so that no writeback of an earlier round runs under a timed one.
void SyncFolder(const std::string& folder);

}  // namespace velmora::bench
