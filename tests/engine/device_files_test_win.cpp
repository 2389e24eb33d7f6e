#include <gtest/gtest.h>
#include <windows.h>

#include "engine/engine.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/raises.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "support/wide_text_win.h"

namespace velmora::test {
namespace {

// A photo named like a device ("com1.jpg", written by another system onto a stick or share):
// the name opens the device, whose read may never return. Every mode refuses it at once and
// changes nothing, and the photo beside it is worked on as usual.
struct DeviceName {
    const char* name;
    const char* file;
};

void PrintTo(const DeviceName& value, std::ostream* out) {
    *out << value.name;
}

// "\\?\" takes a name as it stands, so the file itself is reached rather than the device.
std::string Literal(const std::string& path) {
    return "\\\\?\\" + path;
}

class DeviceNames : public testing::TestWithParam<DeviceName> {
  protected:
    ~DeviceNames() override { ::DeleteFileW(Wide(Literal(device_)).c_str()); }

    TempDir dir_;
    std::string device_ = dir_ / GetParam().file;
};

TEST_P(DeviceNames, RefusedBesideANormalPhoto) {
    const std::string photo = dir_ / "photo.jpg";
    const std::string copy = dir_ / "copy.jpg";
    WriteFile(Literal(device_), ExifPhoto());
    WriteFile(photo, ExifPhoto());
    for (const std::string& dest : {std::string(), device_, copy}) {
        EXPECT_TRUE(Raises<EngineError>([&] { ProcessExif(device_, dest); },
                                        [&](const EngineError& error) {
                                            ExpectHeadThenSystemMessage(error,
                                                                        CannotOpenHead(device_));
                                        }))
            << "destination " << dest;
    }
    EXPECT_TRUE(Raises<EngineError>([&] { ProcessExif(photo, device_); },
                                    [&](const EngineError& error) {
                                        ExpectHeadThenSystemMessage(error,
                                                                    CannotCreateHead(device_));
                                    }));
    EXPECT_EQ(ReadFile(Literal(device_)), ExifPhoto());
    EXPECT_FALSE(FileExists(copy));
    EXPECT_TRUE(ProcessExif(photo, photo));
    EXPECT_EQ(ReadFile(photo), Soi() + Body());
}

INSTANTIATE_TEST_SUITE_P(Names, DeviceNames,
                         testing::Values(DeviceName{"Com1", "com1.jpg"},
                                         DeviceName{"Aux", "aux.jpg"}),
                         RowName());

}  // namespace
}  // namespace velmora::test
