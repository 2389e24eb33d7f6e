#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/engine.h"
#include "engine/system_error.h"
#include "support/guarded_memory.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/raises.h"
#include "support/temp_dir.h"

namespace velmora::test {

using namespace engine;

namespace {

constexpr int kInjectedError = 28;   // the number the injected failures report
constexpr int kAlways = 1 << 30;     // a count of failing calls that never runs out
constexpr std::size_t kTail = 4096;  // the bytes the cuts below move

// A volume that fails where a test says.
//
// Writes: the volume accepts so many bytes (all, unless set); a write that reaches past them is
// cut short to what is left, as under Wine, and once they are spent the volume refuses the
// next write calls, raising or (silently) taking nothing without an error; after those it takes
// everything again. A refused call writes nothing, unless the volume has it write part of the
// range it was given before it fails, as Windows' WriteFile may, saying nothing of it. A
// halving volume takes only half of what each write call gives it, as a full disk under Wine
// reports a short write as success. Flushes and size changes: the first calls fail. The
// volume's free room, and whether writing over a file's bytes takes room on it: as the real
// volume says, unless set.
struct Volume {
    bool halves = false;
    std::optional<std::int64_t> accepts;
    int refusals = 0;
    bool refuse_silently = false;
    bool refusal_writes_part = false;
    int flush_failures = 0;
    int resize_failures = 0;
    std::optional<std::int64_t> free_room;
    std::optional<bool> overwrite_takes_room;

    // The volume of a table row, said in one breath: Volume().Accepting(0).Refusing(1).
    Volume& Halving() { return Set(halves, true); }
    Volume& Accepting(std::int64_t bytes) { return Set(accepts, bytes); }
    Volume& Refusing(int calls) { return Set(refusals, calls); }
    Volume& RefusingSilently() { return Set(refuse_silently, true); }
    Volume& RefusalsWritingPart() { return Set(refusal_writes_part, true); }
    Volume& FailingFlushes(int calls) { return Set(flush_failures, calls); }
    Volume& FailingResizes(int calls) { return Set(resize_failures, calls); }
    Volume& WithFreeRoom(std::int64_t bytes) { return Set(free_room, bytes); }
    Volume& OverwriteTakingRoom(bool takes) { return Set(overwrite_takes_room, takes); }

  private:
    template <class Field, class Value>
    Volume& Set(Field& field, Value value) {
        field = value;
        return *this;
    }
};

// A file stream on such a volume.
class FaultyStream : public FileStream {
  public:
    FaultyStream(const std::string& path, const Volume& volume)
        : FileStream(path, Mode::OpenExisting), volume_(volume) {}

    int Writes() const { return writes_; }
    // The region the last question about room was asked for, as offset and count.
    std::int64_t asked_offset = -1;
    std::int64_t asked_count = -1;

    void SetSize(std::int64_t size) override {
        if (volume_.resize_failures > 0) {
            --volume_.resize_failures;
            throw EngineError::System(kInjectedError);
        }
        FileStream::SetSize(size);
    }

    void Flush() override {
        if (volume_.flush_failures > 0) {
            --volume_.flush_failures;
            throw EngineError::System(kInjectedError);
        }
        FileStream::Flush();
    }

    std::int64_t FreeRoom() override {
        return volume_.free_room ? *volume_.free_room : FileStream::FreeRoom();
    }

    bool OverwriteTakesRoom(std::int64_t offset, std::int64_t count) override {
        asked_offset = offset;
        asked_count = count;
        return volume_.overwrite_takes_room ? *volume_.overwrite_takes_room
                                            : FileStream::OverwriteTakesRoom(offset, count);
    }

  protected:
    std::size_t WriteSome(std::int64_t position, const void* buffer, std::size_t count) override {
        ++writes_;
        std::optional<std::int64_t>& accepts = volume_.accepts;
        if (volume_.halves && count > 1) {
            count /= 2;
        }
        if (accepts && *accepts == 0 && volume_.refusals > 0) {
            --volume_.refusals;
            if (volume_.refuse_silently) {
                return 0;
            }
            if (volume_.refusal_writes_part) {
                FileStream::WriteSome(position, buffer, count / 2 + 1);
            }
            throw EngineError::System(kInjectedError);
        }
        if (accepts && *accepts > 0 && static_cast<std::int64_t>(count) > *accepts) {
            count = static_cast<std::size_t>(*accepts);
        }
        const std::size_t put = FileStream::WriteSome(position, buffer, count);
        if (accepts && *accepts > 0) {
            *accepts -= static_cast<std::int64_t>(put);
        }
        return put;
    }

    bool FailedWriteMayHaveWritten() const override { return volume_.refusal_writes_part; }

  private:
    Volume volume_;  // what is left of its budgets
    int writes_ = 0;
};

// How a cut on a faulty volume ends.
enum class Outcome {
    kCut,      // the segment is gone
    kRefused,  // the disk-full error before anything is written; the photo untouched
    kPutBack,  // the failure is raised and the photo is as it was
    kDamaged   // DamagedPhotoError names the photo that could not be put back
};

struct Fault {
    const char* name;
    Outcome outcome;
    Volume volume;
};

void PrintTo(const Fault& value, std::ostream* out) {
    *out << value.name;
}

// The error text of a failed system call.
std::string SystemErrorHead(int code) {
    return "System Error.  Code: " + std::to_string(code) + ".";
}

class FaultTable : public testing::TestWithParam<Fault> {};

// Whatever step fails, the photo is put back byte for byte and the failure is raised, or the
// error names the photo that could not be put back. Before anything is written the cut asks
// whether writing over the tail's new place takes room; where it does, a volume without room
// for the tail is refused.
TEST_P(FaultTable, CutPutBackOrNamedAsDamaged) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string original = ExifPhoto(200, kTail);
    WriteFile(path, original);
    const Fault& fault = GetParam();
    {
        FaultyStream stream(path, fault.volume);
        const auto cut = [&] { return CutSegmentInPlace(stream, 2, 204); };
        switch (fault.outcome) {
            case Outcome::kCut:
                EXPECT_TRUE(cut());
                break;
            case Outcome::kRefused:
                EXPECT_TRUE(Raises<EngineError>(cut, [&](const EngineError& error) {
                    EXPECT_EQ(error.Code(), DiskFullError());
                    EXPECT_EQ(stream.Writes(), 0);
                }));
                break;
            case Outcome::kPutBack:
                EXPECT_TRUE(Raises<EngineError>(cut, [&](const EngineError& error) {
                    const int code =
                        fault.volume.refuse_silently ? DiskFullError() : kInjectedError;
                    EXPECT_EQ(error.Code(), code);
                    EXPECT_EQ(std::string(error.what()).rfind(SystemErrorHead(code), 0), 0u)
                        << error.what();
                }));
                break;
            case Outcome::kDamaged:
                EXPECT_TRUE(Raises<DamagedPhotoError>(cut, [&](const DamagedPhotoError& error) {
                    EXPECT_EQ(error.Path(), path);
                    EXPECT_EQ(error.Code(), kInjectedError);
                    const std::string text = error.what();
                    const std::string head = "无法将照片\"" + path + "\"恢复原样，照片可能已损坏。";
                    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
                    EXPECT_GT(text.size(), head.size()) << "no system message: " << text;
                }));
                break;
        }
        // The question covers the bytes the move writes over: the tail's new place.
        EXPECT_EQ(stream.asked_offset, 2);
        EXPECT_EQ(stream.asked_count, static_cast<std::int64_t>(kTail));
    }
    if (fault.outcome == Outcome::kCut) {
        EXPECT_EQ(ReadFile(path), Soi() + Body(kTail));
    } else if (fault.outcome != Outcome::kDamaged) {
        EXPECT_EQ(ReadFile(path), original);
    }
}

constexpr Outcome kCut = Outcome::kCut;
constexpr Outcome kRefused = Outcome::kRefused;
constexpr Outcome kPutBack = Outcome::kPutBack;
constexpr Outcome kDamaged = Outcome::kDamaged;

INSTANTIATE_TEST_SUITE_P(
    Volumes, FaultTable,
    testing::Values(
        // Writes that come back short but succeed are continued.
        Fault{"ShortWritesAreCompleted", kCut, Volume().Halving()},
        // The first write fails, once or for good: nothing was moved, nothing to put back.
        Fault{"FirstWriteFails", kPutBack, Volume().Accepting(0).Refusing(1)},
        Fault{"NothingGoesThrough", kPutBack, Volume().Accepting(0).Refusing(kAlways)},
        // A write fails part-way through the move; the volume takes the put-back.
        Fault{"WriteFailsAfterAShortOne", kPutBack,
              Volume().Halving().Accepting(kTail / 2).Refusing(1)},
        Fault{"WriteFailsLate", kPutBack, Volume().Halving().Accepting(kTail - 128).Refusing(1)},
        Fault{"HalfGoesThroughThenOneWriteFails", kPutBack,
              Volume().Accepting(kTail / 2).Refusing(1)},
        // The failing call wrote part of its range and, as WriteFile, reported nothing: the
        // put-back covers the call's whole range, besides what the calls before it wrote.
        Fault{"FailingCallWrotePartOfItsRange", kPutBack,
              Volume().Accepting(0).Refusing(1).RefusalsWritingPart()},
        Fault{
            "FailingCallAfterShortOnesWrotePart", kPutBack,
            Volume().Halving().Accepting(kTail / 2 + kTail / 4).Refusing(1).RefusalsWritingPart()},
        // A write takes nothing and reports no error: the volume is full.
        Fault{"WriteTakesNothing", kPutBack, Volume().Accepting(0).Refusing(1).RefusingSilently()},
        Fault{"WriteTakesNothingAfterAShortOne", kPutBack,
              Volume().Halving().Accepting(kTail / 2 + kTail / 4).Refusing(1).RefusingSilently()},
        // The volume takes part of the move and then nothing more: no put-back either.
        Fault{"AFewBytesGoThrough", kDamaged, Volume().Accepting(3).Refusing(kAlways)},
        Fault{"HalfTheTailGoesThrough", kDamaged, Volume().Accepting(kTail / 2).Refusing(kAlways)},
        Fault{"AllButOneByteGoesThrough", kDamaged,
              Volume().Accepting(kTail - 1).Refusing(kAlways)},
        Fault{"PutBackCannotBeFlushed", kDamaged,
              Volume().Accepting(kTail / 2).Refusing(1).FailingFlushes(kAlways)},
        // The moved tail cannot be flushed.
        Fault{"FlushFailsOnce", kPutBack, Volume().FailingFlushes(1)},
        Fault{"FlushAlwaysFails", kDamaged, Volume().FailingFlushes(kAlways)},
        Fault{"AllThroughThenFlushAndWritesFail", kDamaged,
              Volume().Accepting(kTail).Refusing(kAlways).FailingFlushes(1)},
        // The file cannot be shortened; its size never changed, so the put-back need not set it.
        Fault{"ShorteningFailsOnce", kPutBack, Volume().FailingResizes(1)},
        Fault{"ShorteningFailsAfterShortWrites", kPutBack, Volume().Halving().FailingResizes(1)},
        Fault{"ShorteningAlwaysFails", kPutBack, Volume().FailingResizes(kAlways)},
        Fault{"AllThroughThenShorteningAndWritesFail", kDamaged,
              Volume().Accepting(kTail).Refusing(kAlways).FailingResizes(1)},
        // The volume's room counts only where an overwrite takes new blocks.
        Fault{"CopyOnWriteWithoutRoom", kRefused,
              Volume().OverwriteTakingRoom(true).WithFreeRoom(kTail - 1)},
        Fault{"CopyOnWriteWithRoom", kCut, Volume().OverwriteTakingRoom(true).WithFreeRoom(kTail)},
        Fault{"InPlaceWithoutRoom", kCut, Volume().OverwriteTakingRoom(false).WithFreeRoom(0)}),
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

// The system's write fails for real part-way through the move: what the move may have written
// is put back, and the photo is as it was.
TEST_P(RealFailedWrite, PhotoPutBack) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string original = ExifPhoto(200, kTail);
    WriteFile(path, original);
    {
        GuardedWrites stream(path, GetParam().budget);
        EXPECT_TRUE(Raises<EngineError>([&] { CutSegmentInPlace(stream, 2, 204); },
                                        [&](const EngineError& error) {
                                            EXPECT_NE(stream.failed_code, 0)
                                                << "no write failed: " << error.what();
                                            EXPECT_EQ(error.Code(), stream.failed_code)
                                                << error.what();
                                            EXPECT_EQ(stream.written, GetParam().budget);
                                        }));
    }
    EXPECT_EQ(ReadFile(path), original);
}

INSTANTIATE_TEST_SUITE_P(Budgets, RealFailedWrite,
                         testing::Values(GuardedCase{"NothingReadable", 0},
                                         GuardedCase{"AFewBytes", 3},
                                         GuardedCase{"HalfTheTail", kTail / 2},
                                         GuardedCase{"AllButOneByte", kTail - 1}),
                         RowName());

struct Bounds {
    const char* name;
    std::int64_t offset;
    std::int64_t count;
    const char* after;  // the file less the bytes cut; nullptr: refused
};

void PrintTo(const Bounds& value, std::ostream* out) {
    *out << value.name;
}

class CutBounds : public testing::TestWithParam<Bounds> {};

// Both cuts take only a segment that lies within the file; anything else is refused with the
// file unchanged and no copy made.
TEST_P(CutBounds, SegmentWithinTheFileIsCutAnyOtherRefused) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string copy = dir / "copy.jpg";
    const std::string original = "0123456789";
    WriteFile(path, original);
    const bool cut = GetParam().after != nullptr;
    {
        FileStream stream(path, FileStream::Mode::OpenExisting);
        EXPECT_EQ(CutSegmentToFile(stream, GetParam().offset, GetParam().count, copy), cut);
        EXPECT_EQ(CutSegmentInPlace(stream, GetParam().offset, GetParam().count), cut);
    }
    if (cut) {
        EXPECT_EQ(ReadFile(copy), GetParam().after);
        EXPECT_EQ(ReadFile(path), GetParam().after);
    } else {
        EXPECT_FALSE(FileExists(copy));
        EXPECT_EQ(ReadFile(path), original);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Preconditions, CutBounds,
    testing::Values(Bounds{"SegmentReachingTheEnd", 2, 8, "01"},
                    Bounds{"OffsetAtEnd", 10, 1, nullptr}, Bounds{"OffsetPastEnd", 11, 1, nullptr},
                    Bounds{"CountZero", 2, 0, nullptr}, Bounds{"CountNegative", 2, -1, nullptr},
                    Bounds{"OnePastEnd", 2, 9, nullptr}, Bounds{"NegativeOffset", -1, 2, nullptr}),
    RowName());

}  // namespace
}  // namespace velmora::test
