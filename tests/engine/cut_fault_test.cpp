#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/engine.h"
#include "engine/system_error.h"
#include "support/guarded_memory.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace velmora::test {
namespace {

constexpr int kInjectedError = 28;  // the number the injected failures report
constexpr int kAlways = 1 << 30;    // a count of failing calls that never runs out

// A file stream whose system calls fail where a test says: the Nth write raises, writes come
// back short (as a full disk under Wine reports them) or empty, the Nth size change raises;
// or, as a volume that runs out of room part-way: a budget of bytes goes through, then a
// number of write calls fail; the first flushes or size changes fail; the volume's free room and
// whether an overwrite takes room on it.
class FaultyStream : public FileStream {
  public:
    using FileStream::FileStream;

    int fail_write = -1;
    int empty_write = -1;
    bool short_writes = false;
    int fail_truncate = -1;

    std::int64_t write_budget = -1;  // bytes written before failures start; -1: no limit
    int write_failures = 0;          // failing write calls once the budget is spent
    int flush_failures = 0;          // the first this many flushes fail
    int truncate_failures = 0;       // the first this many size changes fail
    std::int64_t room = -1;          // the volume's free room; -1: the real one
    int takes_room = -1;             // whether an overwrite takes room: 0 no, 1 yes, -1 ask

    int Writes() const { return writes_; }
    // The region the last question about room was asked for, as offset and count.
    std::int64_t asked_offset = -1;
    std::int64_t asked_count = -1;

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
        if (write_budget >= 0) {
            if (write_budget == 0 && write_failures > 0) {
                --write_failures;
                throw EngineError::System(kInjectedError);
            }
            if (write_budget > 0 && static_cast<std::int64_t>(count) > write_budget) {
                count = static_cast<std::size_t>(write_budget);  // a short write, as under Wine
            }
        }
        const std::size_t put = FileStream::WriteSome(position, buffer, count);
        if (write_budget > 0) {
            write_budget -= static_cast<std::int64_t>(put);
        }
        return put;
    }

    void SetSize(std::int64_t size) override {
        if (truncates_++ == fail_truncate || truncate_failures-- > 0) {
            throw EngineError::System(kInjectedError);
        }
        FileStream::SetSize(size);
    }

    void Flush() override {
        if (flush_failures-- > 0) {
            throw EngineError::System(kInjectedError);
        }
        FileStream::Flush();
    }

    std::int64_t FreeRoom() override { return room >= 0 ? room : FileStream::FreeRoom(); }

    bool OverwriteTakesRoom(std::int64_t offset, std::int64_t count) override {
        asked_offset = offset;
        asked_count = count;
        return takes_room >= 0 ? takes_room == 1 : FileStream::OverwriteTakesRoom(offset, count);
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

constexpr std::size_t kTail = 4096;  // the bytes the cut moves in the tests below

struct PartialFault {
    const char* name;
    std::int64_t write_budget;
    int write_failures;
    int flush_failures;
    int truncate_failures;
    bool damaged;  // the photo cannot be put back: DamagedPhotoError instead of the failure
};

void PrintTo(const PartialFault& value, std::ostream* out) {
    *out << value.name;
}

class PartialMove : public testing::TestWithParam<PartialFault> {};

// A volume that takes part of the move and then refuses: the photo comes back byte for byte
// and the failure is raised, or the error names the photo that could not be put back.
TEST_P(PartialMove, PhotoIntactOrNamedAsDamaged) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string original = ExifPhoto(200, kTail);
    WriteFile(path, original);
    const PartialFault& fault = GetParam();
    {
        FaultyStream stream(path, FileStream::Mode::OpenExisting);
        stream.write_budget = fault.write_budget;
        stream.write_failures = fault.write_failures;
        stream.flush_failures = fault.flush_failures;
        stream.truncate_failures = fault.truncate_failures;
        try {
            CutSegmentInPlace(stream, 2, 204);
            ADD_FAILURE() << "the cut reported success";
        } catch (const DamagedPhotoError& error) {
            EXPECT_TRUE(fault.damaged) << error.what();
            EXPECT_EQ(error.Path(), path);
            EXPECT_EQ(error.Code(), kInjectedError);
            const std::string text = error.what();
            const std::string head = "无法将照片\"" + path + "\"恢复原样，照片可能已损坏。";
            EXPECT_EQ(text.rfind(head, 0), 0u) << text;
            EXPECT_GT(text.size(), head.size()) << "no system message: " << text;
        } catch (const EngineError& error) {
            EXPECT_FALSE(fault.damaged) << error.what();
            EXPECT_EQ(std::string(error.what()).rfind("System Error.  Code: 28.", 0), 0u)
                << error.what();
        }
    }
    if (!fault.damaged) {
        EXPECT_EQ(ReadFile(path), original);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, PartialMove,
    testing::Values(PartialFault{"NothingGoesThrough", 0, kAlways, 0, 0, false},
                    PartialFault{"AFewBytesGoThrough", 3, kAlways, 0, 0, true},
                    PartialFault{"HalfTheTailGoesThrough", kTail / 2, kAlways, 0, 0, true},
                    PartialFault{"AllButOneByteGoesThrough", kTail - 1, kAlways, 0, 0, true},
                    // Only the move's write fails: the bytes it overwrote are written back.
                    PartialFault{"HalfGoesThroughThenOneWriteFails", kTail / 2, 1, 0, 0, false},
                    PartialFault{"PutBackCannotBeFlushed", kTail / 2, 1, kAlways, 0, true},
                    PartialFault{"FlushFailsOnce", -1, 0, 1, 0, false},
                    PartialFault{"FlushAlwaysFails", -1, 0, kAlways, 0, true},
                    PartialFault{"AllThroughThenFlushAndWritesFail", kTail, kAlways, 1, 0, true},
                    PartialFault{"ShorteningFailsOnce", -1, 0, 0, 1, false},
                    // The size never changed, so the put-back does not need to set it.
                    PartialFault{"ShorteningAlwaysFails", -1, 0, 0, kAlways, false},
                    PartialFault{"AllThroughThenShorteningAndWritesFail", kTail, kAlways, 0, 1,
                                 true}),
    RowName());

struct RoomCase {
    const char* name;
    bool takes_room;    // whether writing over the tail's place takes new blocks
    std::int64_t room;  // free on the volume
    bool cut;           // else refused with the disk-full error before any write
};

void PrintTo(const RoomCase& value, std::ostream* out) {
    *out << value.name;
}

class FreeRoom : public testing::TestWithParam<RoomCase> {};

// The volume's room counts only where an overwrite takes new blocks; there, a volume without
// room for the tail is refused before anything is written.
TEST_P(FreeRoom, CheckedOnlyWhereAnOverwriteTakesRoom) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string original = ExifPhoto(200, kTail);
    WriteFile(path, original);
    {
        FaultyStream stream(path, FileStream::Mode::OpenExisting);
        stream.takes_room = GetParam().takes_room ? 1 : 0;
        stream.room = GetParam().room;
        try {
            EXPECT_TRUE(CutSegmentInPlace(stream, 2, 204));
            EXPECT_TRUE(GetParam().cut) << "the cut went ahead";
        } catch (const EngineError& error) {
            EXPECT_FALSE(GetParam().cut) << error.what();
            EXPECT_EQ(error.Code(), DiskFullError());
            EXPECT_EQ(stream.Writes(), 0);
        }
        // The question covers the bytes the move writes over: the tail's new place.
        EXPECT_EQ(stream.asked_offset, 2);
        EXPECT_EQ(stream.asked_count, static_cast<std::int64_t>(kTail));
    }
    EXPECT_EQ(ReadFile(path), GetParam().cut ? Soi() + Body(kTail) : original);
}

INSTANTIATE_TEST_SUITE_P(Volumes, FreeRoom,
                         testing::Values(RoomCase{"CopyOnWriteWithoutRoom", true, kTail - 1, false},
                                         RoomCase{"CopyOnWriteWithRoom", true, kTail, true},
                                         RoomCase{"InPlaceWithoutRoom", false, 0, true}),
                         RowName());

// A stream whose move gets budget bytes through and then writes from memory that starts with a
// page nobody may read: the system's own write call fails, and the put-back and everything
// after it write from the engine's memory again. The bytes that go through are written in a
// call of their own: Wine checks a buffer whole before it writes (ERROR_INVALID_USER_BUFFER,
// nothing written), so a single call that fails part-way cannot be had there.
class GuardedWrites : public FileStream {
  public:
    GuardedWrites(const std::string& path, std::size_t budget)
        : FileStream(path, Mode::OpenExisting), memory_(1), budget_(budget) {}

    int failed_code = 0;      // the system's error of the write that failed
    std::size_t written = 0;  // what the system reported written before it failed

  protected:
    std::size_t WriteSome(std::int64_t position, const void* buffer, std::size_t count) override {
        if (failed_code != 0) {
            return FileStream::WriteSome(position, buffer, count);
        }
        if (budget_ > 0) {
            const std::size_t put =
                FileStream::WriteSome(position, buffer, std::min(count, budget_));
            budget_ -= put;
            written += put;
            return put;
        }
        try {
            return FileStream::WriteSome(position, memory_.EndingAtGuard(0), count);
        } catch (const EngineError& error) {
            failed_code = error.Code();
            throw;
        }
    }

  private:
    GuardedMemory memory_;
    std::size_t budget_;
};

struct GuardedCase {
    const char* name;
    std::size_t budget;
};

void PrintTo(const GuardedCase& value, std::ostream* out) {
    *out << value.name;
}

class RealFailedWrite : public testing::TestWithParam<GuardedCase> {};

// The system's write fails for real part-way through the move: the bytes it reported written
// before are put back, and the photo is as it was.
TEST_P(RealFailedWrite, PutBackByTheCountWritten) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string original = ExifPhoto(200, kTail);
    WriteFile(path, original);
    {
        GuardedWrites stream(path, GetParam().budget);
        try {
            CutSegmentInPlace(stream, 2, 204);
            ADD_FAILURE() << "the cut reported success";
        } catch (const DamagedPhotoError& error) {
            ADD_FAILURE() << error.what();
        } catch (const EngineError& error) {
            EXPECT_NE(stream.failed_code, 0) << "no write failed: " << error.what();
            EXPECT_EQ(error.Code(), stream.failed_code) << error.what();
            EXPECT_EQ(stream.written, GetParam().budget);
        }
    }
    EXPECT_EQ(ReadFile(path), original);
}

INSTANTIATE_TEST_SUITE_P(Budgets, RealFailedWrite,
                         testing::Values(GuardedCase{"NothingReadable", 0},
                                         GuardedCase{"AFewBytes", 3},
                                         GuardedCase{"HalfTheTail", kTail / 2},
                                         GuardedCase{"AllButOneByte", kTail - 1}),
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
