#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "engine/engine.h"
#include "engine/overwrite_room.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace velmora::test {

using namespace engine;

namespace {

struct RoomCase {
    const char* name;
    const wchar_t* file_system;
    std::uint32_t attributes;
    bool takes_room;
};

void PrintTo(const RoomCase& value, std::ostream* out) {
    *out << value.name;
}

class RoomRule : public testing::TestWithParam<RoomCase> {};

// Writing over a photo's bytes takes new room on ReFS, and for a photo stored compressed or
// marked sparse; elsewhere it reuses the photo's clusters, whatever its other attributes.
TEST_P(RoomRule, FromFileSystemAndAttributes) {
    EXPECT_EQ(OverwriteTakesRoomOn(GetParam().file_system, GetParam().attributes),
              GetParam().takes_room);
}

constexpr std::uint32_t kCompressed = FILE_ATTRIBUTE_COMPRESSED;
constexpr std::uint32_t kSparse = FILE_ATTRIBUTE_SPARSE_FILE;
constexpr std::uint32_t kPlain = FILE_ATTRIBUTE_ARCHIVE;
constexpr std::uint32_t kReadOnlyHidden = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;

INSTANTIATE_TEST_SUITE_P(
    Volumes, RoomRule,
    testing::Values(RoomCase{"NtfsPlain", L"NTFS", kPlain, false},
                    RoomCase{"NtfsOtherAttributes", L"NTFS", kReadOnlyHidden, false},
                    RoomCase{"NtfsCompressed", L"NTFS", kPlain | kCompressed, true},
                    RoomCase{"NtfsSparse", L"NTFS", kPlain | kSparse, true},
                    RoomCase{"NtfsCompressedAndSparse", L"NTFS", kCompressed | kSparse, true},
                    RoomCase{"ReFS", L"ReFS", kPlain, true},
                    RoomCase{"Fat32", L"FAT32", kPlain, false},
                    RoomCase{"ExFat", L"exFAT", kPlain, false},
                    RoomCase{"UnknownVolume", L"", kPlain, false},
                    RoomCase{"UnknownVolumeCompressed", L"", kCompressed, true}),
    RowName());

// The stream reads both from its open handle: a plain photo here takes no new room.
TEST(RoomRuleOnTheOpenFile, PlainPhotoTakesNoRoom) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    WriteFile(path, ExifPhoto());
    FileStream stream(path, FileStream::Mode::OpenExisting);
    EXPECT_FALSE(stream.OverwriteTakesRoom(2, 64));
}

}  // namespace
}  // namespace velmora::test
