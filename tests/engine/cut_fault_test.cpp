#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace velmora::test {
namespace {

constexpr int kInjectedError = 28;  // the number the injected failures report

// A file stream whose system calls fail where a test says: the Nth write raises, writes come
// back short (as a full disk under Wine reports them) or empty, the Nth size change raises.
class FaultyStream : public FileStream {
  public:
    using FileStream::FileStream;

    int fail_write = -1;
    int empty_write = -1;
    bool short_writes = false;
    int fail_truncate = -1;

  protected:
    std::size_t WriteSome(std::int64_t position, const void* buffer, std::size_t count) override {
        const int call = writes_++;
        if (call == fail_write) {
            throw EngineError::System(kInjectedError);
        }
        if (call == empty_write) {
            return 0;
        }
        if (short_writes && count > 1) {
            count /= 2;
        }
        return FileStream::WriteSome(position, buffer, count);
    }

    void Truncate(std::int64_t size) override {
        if (truncates_++ == fail_truncate) {
            throw EngineError::System(kInjectedError);
        }
        FileStream::Truncate(size);
    }

  private:
    int writes_ = 0;
    int truncates_ = 0;
};

struct Fault {
    const char* name;
    int fail_write;
    int empty_write;
    bool short_writes;
    int fail_truncate;
};

void PrintTo(const Fault& value, std::ostream* out) {
    *out << value.name;
}

class InPlaceFaults : public testing::TestWithParam<Fault> {};

// Whatever step fails, the photo is put back byte for byte and the error is raised.
TEST_P(InPlaceFaults, PutTheFileBackAndRaise) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string original = ExifPhoto(200, 4096);
    WriteFile(path, original);
    {
        FaultyStream stream(path, FileStream::Mode::OpenExisting);
        stream.fail_write = GetParam().fail_write;
        stream.empty_write = GetParam().empty_write;
        stream.short_writes = GetParam().short_writes;
        stream.fail_truncate = GetParam().fail_truncate;
        try {
            CutSegmentInPlace(stream, 2, 204);
            ADD_FAILURE() << "the cut reported success";
        } catch (const EngineError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("System Error.  Code: ", 0), 0u)
                << error.what();
        }
    }
    EXPECT_EQ(ReadFile(path), original);
}

INSTANTIATE_TEST_SUITE_P(Steps, InPlaceFaults,
                         testing::Values(Fault{"FirstWriteFails", 0, -1, false, -1},
                                         Fault{"WriteFailsAfterAShortOne", 1, -1, true, -1},
                                         Fault{"WriteFailsLate", 5, -1, true, -1},
                                         Fault{"WriteTakesNothing", -1, 0, false, -1},
                                         Fault{"WriteTakesNothingAfterAShortOne", -1, 2, true, -1},
                                         Fault{"ShorteningFails", -1, -1, false, 0},
                                         Fault{"ShorteningFailsAfterShortWrites", -1, -1, true, 0}),
                         RowName());

TEST(InPlaceCut, ShortWritesThatSucceedAreCompleted) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string body = Body(10000);
    WriteFile(path, Soi() + ExifSegment(300) + body);
    {
        FaultyStream stream(path, FileStream::Mode::OpenExisting);
        stream.short_writes = true;
        EXPECT_TRUE(CutSegmentInPlace(stream, 2, 304));
    }
    EXPECT_EQ(ReadFile(path), Soi() + body);
}

struct Bounds {
    const char* name;
    std::int64_t offset;
    std::int64_t count;
};

void PrintTo(const Bounds& value, std::ostream* out) {
    *out << value.name;
}

class CutBounds : public testing::TestWithParam<Bounds> {};

TEST_P(CutBounds, RefusedWithoutChange) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string copy = dir / "copy.jpg";
    const std::string original = "0123456789";
    WriteFile(path, original);
    {
        FileStream stream(path, FileStream::Mode::OpenExisting);
        EXPECT_FALSE(CutSegmentInPlace(stream, GetParam().offset, GetParam().count));
        EXPECT_FALSE(CutSegmentToFile(stream, GetParam().offset, GetParam().count, copy));
    }
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_FALSE(FileExists(copy));
}

INSTANTIATE_TEST_SUITE_P(Preconditions, CutBounds,
                         testing::Values(Bounds{"OffsetAtEnd", 10, 1},
                                         Bounds{"OffsetPastEnd", 11, 1}, Bounds{"CountZero", 2, 0},
                                         Bounds{"CountNegative", 2, -1}, Bounds{"OnePastEnd", 2, 9},
                                         Bounds{"NegativeOffset", -1, 2}),
                         RowName());

TEST(CutBoundsEdge, SegmentReachingTheEndIsCut) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    WriteFile(path, "0123456789");
    {
        FileStream stream(path, FileStream::Mode::OpenExisting);
        EXPECT_TRUE(CutSegmentToFile(stream, 2, 8, dir / "copy.jpg"));
        EXPECT_TRUE(CutSegmentInPlace(stream, 2, 8));
    }
    EXPECT_EQ(ReadFile(path), "01");
    EXPECT_EQ(ReadFile(dir / "copy.jpg"), "01");
}

}  // namespace
}  // namespace velmora::test
