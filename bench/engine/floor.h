#pragma once

#include <cstddef>
#include <string>

namespace velmora::bench {

// The floor: the system calls the engine makes for the same work, in the same order, with no
// logic between them. Per platform:
//   Linux    probe: open, fstat (a regular file), the write lease, one 10-byte read, close;
//            strip: the same, then fstat for the size, one read of segment and tail, fstatfs
//            and FIEMAP of the bytes the move writes over (fstatvfs where they say an
//            overwrite takes room), one write at offset 2, ftruncate, fdatasync, close.
//   Windows  probe: CreateFileW with share mode 0, GetFileType, one 10-byte ReadFile,
//            CloseHandle; strip: the same, then GetFileSizeEx, one read of the tail, the
//            file's attributes and its volume's file system name (the free room where they say
//            an overwrite takes room), one write at offset 2, SetEndOfFile, FlushFileBuffers,
//            CloseHandle.
// The strip reads into one buffer kept for the whole run, as the engine keeps its own.

// Whether ten bytes came back.
bool FloorProbe(const std::string& path);

// Cuts the bytes [2, tail_offset) out of the photo of size bytes; fails the benchmark when a
// call fails.
void FloorStrip(const std::string& path, std::size_t size, std::size_t tail_offset);

}  // namespace velmora::bench
