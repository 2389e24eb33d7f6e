#pragma once

#include <cstdint>
#include <string>

#include "damaged_photo_error.h"
#include "engine_error.h"
#include "exif_head.h"
#include "file_exists.h"
#include "file_stream.h"

namespace velmora::engine {

// The Exif segment engine: examines the head of a JPEG file and cuts out the Exif APP1 segment
// that stands directly behind the start-of-image marker. Failures raise EngineError.
//
// What the window uses (both front ends alike): ProcessExif with DestName empty, the probe of
// the intake and of clearing's second pass; ProcessExif with DestName equal to FileName, the
// in-place cut of clearing's first pass (CutSegmentInPlace, through it); FileExistsOrRaise
// before each; and ReleaseStripBuffer once the cuts of a clearing are done. Copy mode, ProcessExif
// with another DestName and CutSegmentToFile (which writes through ReplacingFile), cannot be
// reached from either window: it is kept, with its tests and its fuzz target, for callers
// outside the window.

// DestName empty: answers whether the head shows the Exif segment; the file is not changed.
// DestName equal to FileName: cuts the segment in place; true only when it was cut.
// Otherwise: writes a copy without the segment to DestName; true only when it was written.
// The file is opened for reading and writing and shared with nobody, even for the probe.
bool ProcessExif(const std::string& FileName, const std::string& DestName);

// Removes Count bytes at Offset from the open file. False, and nothing changed, unless
// Offset < size, Count > 0 and Offset + Count <= size. Where writing over the file's bytes takes
// new room (a copy-on-write volume, blocks shared with another file), a volume without room for
// the bytes to be moved is refused with the disk-full error before anything is written. True
// only once the moved bytes and the new size are on the disk. On any failure the bytes the move
// may have written are put back before the error is raised; when that fails too,
// DamagedPhotoError names the photo.
bool CutSegmentInPlace(FileStream& Stream, std::int64_t Offset, std::int64_t Count);

// Writes the file less the Count bytes at Offset to DestName, creating or replacing it. Same
// preconditions as CutSegmentInPlace. The copy is written to a new file beside DestName and
// reaches the disk before it takes DestName's place; should anything fail, the new file is
// removed and a file that had the name before is left as it was.
bool CutSegmentToFile(FileStream& Stream, std::int64_t Offset, std::int64_t Count,
                      const std::string& DestName);

// Gives back the memory that cuts keep from one photo to the next; called once a run of cuts is
// over. The next cut allocates it again.
void ReleaseStripBuffer() noexcept;

}  // namespace velmora::engine
