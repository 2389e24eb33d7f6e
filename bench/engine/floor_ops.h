#pragma once

#include <cstddef>
#include <string>

#include "floor_buffer.h"

namespace velmora::bench {

// What a floor does besides the bare minimum. The bare floor (all false) is, for the probe:
// open, one 10-byte read, close; for the strip: open, read the tail, write it at offset 2,
// shorten, close, into a buffer made and touched once for the whole run. Each flag adds one of
// the engine's own costs, so that rows between the bare floor and the engine show where the
// difference comes from.
struct FloorCalls {
    bool lock = false;          // flock(LOCK_EX | LOCK_NB) after open, as the engine held files
    bool lease = false;         // F_SETSIG, a write lease and F_SETOWN 0 after open, as the
                                // engine keeps everybody else out now
    bool regular = false;       // fstat after open: only a regular file is worked on, as the
                                // engine refuses devices and pipes
    bool head_read = false;     // the strip reads the head first (10 bytes), as the engine does
    bool field_reads = false;   // the head read as 2, 2, 2 and 4 bytes, as the engine once did
    bool size = false;          // fstat for the size, as the strip asks it
    bool whole_tail = false;    // read the segment with the tail (what the engine keeps for undo)
    bool fresh_buffer = false;  // a new[] buffer for every strip instead of one kept buffer
    bool room = false;          // fstatvfs before writing, as the engine checked the free room
                                // for every photo
    bool room_rule = false;     // fstatfs and FIEMAP of the region the move writes over before
                                // writing (fstatvfs too where they say an overwrite takes room),
                                // as the engine asks now
    bool flush = false;         // fdatasync between the write and the shortening
};

// Returns whether 10 bytes came back (the engine's answer is not reproduced). With room_rule the
// probe asks it for all bytes behind the start-of-image marker, to show its cost per photo.
bool FloorProbe(const std::string& path, const FloorCalls& calls);

// Cuts the bytes [2, tail_offset) from a file of size bytes. Aborts on any failure: the floor
// has no logic, and a failing call would make its figure meaningless.
void FloorStrip(const std::string& path, std::size_t size, std::size_t tail_offset,
                const FloorCalls& calls);

}  // namespace velmora::bench
