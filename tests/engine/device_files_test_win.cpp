#include <gtest/gtest.h>
#include <windows.h>

#include "engine/engine.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/raises.h"
#include "support/temp_dir.h"
#include "support/texts.h"

namespace velmora::test {

using namespace engine;

namespace {

// A photo named like a device ("com1.jpg", written by another system onto a stick or share).
// The system's usual reading of a path turns such a name into the device itself, whose read may
// never return; the engine opens every path in its literal "\\?\" form, which reaches the file
// the path names. So the photo is worked on as any other, in every mode, also as the
// destination of a copy.
struct DeviceName {
    const char* name;
    const char* file;
};

void PrintTo(const DeviceName& value, std::ostream* out) {
    *out << value.name;
}

class DeviceNames : public testing::TestWithParam<DeviceName> {};

TEST_P(DeviceNames, WorkedOnAsTheFileTheyName) {
    TempDir dir;
    const std::string device = dir / GetParam().file;
    const std::string copy = dir / "copy.jpg";
    const std::string other = dir / "photo.jpg";
    WriteFile(device, ExifPhoto());
    WriteFile(other, ExifPhoto(100, 200));

    EXPECT_TRUE(ProcessExif(device, ""));
    EXPECT_TRUE(ProcessExif(device, copy));
    EXPECT_EQ(ReadFile(copy), Soi() + Body());
    EXPECT_TRUE(ProcessExif(device, device));
    EXPECT_EQ(ReadFile(device), Soi() + Body());
    EXPECT_TRUE(ProcessExif(other, device));
    EXPECT_EQ(ReadFile(device), Soi() + Body(200));
}

INSTANTIATE_TEST_SUITE_P(Names, DeviceNames,
                         testing::Values(DeviceName{"Com1", "com1.jpg"},
                                         DeviceName{"Aux", "aux.jpg"}),
                         RowName());

// A path that names a device itself is refused at once: only files on a disk are worked on.
TEST(DevicePath, RefusedAtOnce) {
    const std::string device = "\\\\.\\NUL";
    EXPECT_TRUE(Raises<EngineError>([&] { ProcessExif(device, ""); },
                                    [&](const EngineError& error) {
                                        ExpectHeadThenSystemMessage(error, CannotOpenHead(device));
                                    }));
}

}  // namespace
}  // namespace velmora::test
