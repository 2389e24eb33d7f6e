#pragma once

#include <string>

namespace velmora::bench {

// The kind of file system path lies on, for the benchmarks' headings ("ext2/3/4", "tmpfs"...).
std::string FileSystemName(const std::string& path);

// Writes all of bytes at the start of the open file fd; false when a write fails.
bool WriteAllAt(int fd, const std::string& bytes);

}  // namespace velmora::bench
