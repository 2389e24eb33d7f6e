#include <gtest/gtest.h>

#include <string>

#include "engine/file_stream.h"
#include "support/temp_dir.h"

namespace velmora::test {

using namespace engine;

namespace {

std::string ReadAt(FileStream& stream, std::int64_t position, std::size_t count) {
    stream.Seek(position);
    std::string bytes(count, '\0');
    bytes.resize(stream.Read(&bytes[0], count));
    return bytes;
}

void WriteAt(FileStream& stream, std::int64_t position, const std::string& bytes) {
    stream.Seek(position);
    stream.Write(bytes.data(), bytes.size());
}

// Reads and writes land at the stream's position whatever the system's own file pointer was
// left at by the call before: a read or write that follows on, a jump back or forward, and a
// size change (which moves the pointer to the new end on Windows) followed by a write short of
// that end.
TEST(FileStreamPosition, ReadsAndWritesLandAtThePosition) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    WriteFile(path, "0123456789");
    {
        FileStream stream(path, FileStream::Mode::OpenExisting);
        EXPECT_EQ(ReadAt(stream, 0, 4), "0123");
        char more[3];
        ASSERT_EQ(stream.Read(more, sizeof more), sizeof more);  // follows on
        EXPECT_EQ(std::string(more, sizeof more), "456");
        WriteAt(stream, 1, "ab");               // back
        stream.Write("c", 1);                   // follows on
        EXPECT_EQ(ReadAt(stream, 8, 5), "89");  // forward, cut at the end
        stream.SetSize(14);                     // longer
        WriteAt(stream, 9, "d");
        stream.SetSize(12);  // shorter, past the position
        stream.Write("e", 1);
        EXPECT_EQ(stream.Position(), 11);
        EXPECT_EQ(ReadAt(stream, 8, 10), std::string("8de\0", 4));
        stream.SetSize(6);  // shorter, before the position
        EXPECT_EQ(stream.Position(), 6);
        stream.Write("f", 1);
        EXPECT_EQ(ReadAt(stream, 0, 20), std::string("0abc45f"));
    }
    EXPECT_EQ(ReadFile(path), "0abc45f");
}

}  // namespace
}  // namespace velmora::test
