#include "engine.h"
#include "strip_buffer.h"

namespace {

bool SegmentFits(std::int64_t size, std::int64_t offset, std::int64_t count) {
    return offset >= 0 && offset < size && count > 0 && count <= size - offset;
}

bool ReadExactly(velmora::FileStream& stream, std::int64_t position, unsigned char* buffer,
                 std::int64_t count) {
    stream.Seek(position);
    return stream.Read(buffer, static_cast<std::size_t>(count)) == static_cast<std::size_t>(count);
}

}  // namespace

bool CutSegmentInPlace(velmora::FileStream& Stream, std::int64_t Offset, std::int64_t Count) {
    const std::int64_t size = Stream.Size();
    if (!SegmentFits(size, Offset, Count)) {
        return false;
    }
    // The segment and the tail behind it, read once: the tail is moved down over the segment,
    // and the whole is what puts the file back should any step fail.
    const std::int64_t held = size - Offset;
    const velmora::StripBuffer original(static_cast<std::size_t>(held));
    if (!ReadExactly(Stream, Offset, original.get(), held)) {
        return false;  // the file is shorter than it said; nothing was changed
    }
    // The tail is written before the file is shortened: overwriting bytes the file already has
    // needs no new room on the disk, so a full disk cannot strand the photo half-moved.
    try {
        Stream.Seek(Offset);
        Stream.Write(original.get() + Count, static_cast<std::size_t>(held - Count));
        Stream.SetSize(size - Count);
    } catch (...) {
        try {
            Stream.Seek(Offset);
            Stream.Write(original.get(), static_cast<std::size_t>(held));
            Stream.SetSize(size);
        } catch (...) {
            // The first failure is the one to report; nothing more can be done here.
        }
        throw;
    }
    return true;
}

bool CutSegmentToFile(velmora::FileStream& Stream, std::int64_t Offset, std::int64_t Count,
                      const std::string& DestName) {
    const std::int64_t size = Stream.Size();
    if (!SegmentFits(size, Offset, Count)) {
        return false;
    }
    // The file less the segment: the bytes before it, then the bytes behind it.
    const std::int64_t tail = size - Offset - Count;
    const velmora::StripBuffer copy(static_cast<std::size_t>(size - Count));
    if (!ReadExactly(Stream, 0, copy.get(), Offset) ||
        !ReadExactly(Stream, Offset + Count, copy.get() + Offset, tail)) {
        return false;
    }
    velmora::FileStream dest(DestName, velmora::FileStream::Mode::CreateOrReplace);
    try {
        dest.Write(copy.get(), static_cast<std::size_t>(size - Count));
    } catch (...) {
        dest.Close();
        velmora::RemoveFileQuietly(DestName);
        throw;
    }
    return true;
}
