#pragma once

#include <cstdint>
#include <string>

#include "damaged_photo_error.h"
#include "engine_error.h"
#include "exif_head.h"
#include "file_exists.h"
#include "file_stream.h"

// The Exif segment engine: examines the head of a JPEG file and cuts out the Exif APP1 segment
// that stands directly behind the start-of-image marker. Failures raise velmora::EngineError.

// DestName empty: answers whether the head shows the Exif segment; the file is not changed.
// DestName equal to FileName: cuts the segment in place; true only when it was cut.
// Otherwise: writes a copy without the segment to DestName; true only when it was written.
// The file is opened for reading and writing and shared with nobody, even for the probe.
bool ProcessExif(const std::string& FileName, const std::string& DestName);

// Removes Count bytes at Offset from the open file. False, and nothing changed, unless
// Offset < size, Count > 0 and Offset + Count <= size. A volume without room for the bytes to
// be moved is refused with the disk-full error before anything is written. The moved bytes
// reach the disk before the file is shortened. On any failure the file is put back byte for
// byte before the error is raised; when that fails too, DamagedPhotoError names the photo.
bool CutSegmentInPlace(velmora::FileStream& Stream, std::int64_t Offset, std::int64_t Count);

// Writes the file less the Count bytes at Offset to DestName, creating or replacing it. Same
// preconditions as CutSegmentInPlace; the copy reaches the disk before it is closed, and a copy
// that could not be written whole is removed.
bool CutSegmentToFile(velmora::FileStream& Stream, std::int64_t Offset, std::int64_t Count,
                      const std::string& DestName);

// Gives back the memory that cuts keep from one photo to the next; called once a run of cuts is
// over. The next cut allocates it again.
void ReleaseStripBuffer();
