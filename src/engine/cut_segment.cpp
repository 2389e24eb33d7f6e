#include <new>

#include "engine.h"
#include "photo_too_large.h"
#include "replacing_file.h"
#include "strip_buffer.h"
#include "system_error.h"

namespace velmora::engine {

namespace {

bool SegmentFits(std::int64_t size, std::int64_t offset, std::int64_t count) {
    return offset >= 0 && offset < size && count > 0 && count <= size - offset;
}

// The strip buffer, lent to this cut for size bytes. A photo too large to hold is refused
// untouched.
StripBuffer Buffer(const FileStream& stream, std::int64_t size) {
    CheckHoldable(stream.Path(), size);
    try {
        return StripBuffer(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        throw PhotoTooLarge(stream.Path());
    }
}

bool ReadExactly(FileStream& stream, std::int64_t position, unsigned char* buffer,
                 std::int64_t count) {
    stream.Seek(position);
    return stream.Read(buffer, static_cast<std::size_t>(count)) == static_cast<std::size_t>(count);
}

// Puts back a photo whose cut failed, from original, its bytes from offset to its old end
// size: the first `touched` of them, which the move may have replaced, or all of them once the
// file was shortened, since its end went with that; then its size. Waits for it all to reach
// the disk. Raises DamagedPhotoError when any of it fails.
void PutBack(FileStream& stream, std::int64_t offset, const unsigned char* original,
             std::int64_t touched, std::int64_t size) {
    try {
        const bool shortened = stream.Size() != size;
        const std::int64_t restore = shortened ? size - offset : touched;
        if (restore > 0) {
            stream.Seek(offset);
            stream.Write(original, static_cast<std::size_t>(restore));
        }
        if (stream.Size() != size) {
            stream.SetSize(size);
        }
        if (restore > 0 || shortened) {
            stream.Flush();
        }
    } catch (const EngineError& error) {
        throw DamagedPhotoError(stream.Path(), error.Code());
    }
}

}  // namespace

bool CutSegmentInPlace(FileStream& Stream, std::int64_t Offset, std::int64_t Count) {
    const std::int64_t size = Stream.Size();
    if (!SegmentFits(size, Offset, Count)) {
        return false;
    }
    // The segment and the tail behind it, read once: the tail is moved down over the segment,
    // and the whole is what puts the file back should any step fail.
    const std::int64_t held = size - Offset;
    const std::int64_t tail = held - Count;
    const auto original = Buffer(Stream, held);
    if (!ReadExactly(Stream, Offset, original.get(), held)) {
        return false;  // the file is shorter than it said; nothing was changed
    }
    // Overwriting bytes the file already has takes no new room on most volumes. Where it does
    // (a copy-on-write volume, blocks shared with another file), a move that runs out of room
    // part-way leaves a put-back that needs room too: such a volume without room for the tail
    // is refused up front, and the photo is not touched.
    if (Stream.OverwriteTakesRoom(Offset, tail) && Stream.FreeRoom() < tail) {
        throw EngineError::System(DiskFullError());
    }
    // The tail is moved down and the file shortened; one flush then carries both to the disk
    // (POSIX's fdatasync includes a change of size, Windows' FlushFileBuffers the file's
    // metadata), and only once it returns is the segment cut. A flush between the two would
    // not narrow what a power loss can hit: until the new size is on the disk the photo is
    // part-way, with or without its moved bytes there.
    std::size_t touched = 0;  // what the move may have written over, also when it fails
    try {
        Stream.Seek(Offset);
        Stream.Write(original.get() + Count, static_cast<std::size_t>(tail), touched);
        Stream.SetSize(size - Count);
        Stream.Flush();
    } catch (...) {
        // Everything the move may have changed is written back; where it changed nothing,
        // writing the same bytes again is harmless.
        PutBack(Stream, Offset, original.get(), static_cast<std::int64_t>(touched), size);
        throw;
    }
    return true;
}

bool CutSegmentToFile(FileStream& Stream, std::int64_t Offset, std::int64_t Count,
                      const std::string& DestName) {
    const std::int64_t size = Stream.Size();
    if (!SegmentFits(size, Offset, Count)) {
        return false;
    }
    // The file less the segment: the bytes before it, then the bytes behind it.
    const std::int64_t tail = size - Offset - Count;
    const auto copy = Buffer(Stream, size - Count);
    if (!ReadExactly(Stream, 0, copy.get(), Offset) ||
        !ReadExactly(Stream, Offset + Count, copy.get() + Offset, tail)) {
        return false;
    }
    // Written beside the destination, which keeps its old contents until the copy is whole.
    ReplacingFile dest(DestName);
    dest.Stream().Write(copy.get(), static_cast<std::size_t>(size - Count));
    dest.Commit();
    return true;
}

}  // namespace velmora::engine
