#pragma once

#include <cstddef>
#include <string>

#include "floor_buffer.h"

namespace velmora::bench {

// What a floor call sequence adds on top of the least a Win32 program must do; all off is the
// floor itself. All on is what the engine did before it kept its own file position, read the
// head in one call and kept its buffer. The safety calls are what a program must add so that a
// device name never hangs it and a cut never damages a photo in silence; the floor makes them
// unless told not to, to show what they cost.
struct WinFloorCalls {
    bool safety = true;         // GetFileType after the open; for a strip also the volume's file
                                // system name before the write (and its free room on ReFS) and
                                // FlushFileBuffers before the end is set
    bool room_by_path = false;  // the free room by the folder's full path on every strip, as the
                                // engine asked it before it asked the file system's name
    bool overlapped = false;    // an OVERLAPPED with the offset on every ReadFile/WriteFile
    bool field_reads = false;   // the head read as 2+2+2+4 bytes
    bool fresh_buffer = false;  // a new[] buffer for segment and tail on every strip
};

// Opens the photo for reading and writing with share mode 0, reads its first ten bytes, closes
// it. False when fewer than ten bytes came.
bool WinFloorProbe(const std::string& path, const WinFloorCalls& calls);

// Strips the segment that ends at tail_offset from a photo of size bytes: open, read the head,
// take the size, read the tail, (file system name,) write it at offset 2, (flush,) set the end of
// file, close. Aborts on any failure.
void WinFloorStrip(const std::string& path, std::size_t size, std::size_t tail_offset,
                   const WinFloorCalls& calls);

}  // namespace velmora::bench
