/*
 * Parameterized tests check that the engine's ProcessExif refuses a FIFO or a character device,
 * both when it is given as the photo and when it is given as the copy's destination. Each row
 * either gives a fixed device path or none. With none, DevicePath makes a FIFO inside the
 * fixture's temporary folder, which lives as long as the fixture. The first test passes the device
 * as the photo in every mode. The second passes a real photo and uses the device as the
 * destination.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/engine.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/raises.h"
#include "support/temp_dir.h"
#include "support/texts.h"

namespace velmora::test {

using namespace engine;

namespace {

// A FIFO and character devices given as photos or as the copy's destination: refused at once,
// where a read would wait for a writer that never comes or read a device as a picture.
struct Device {
    const char* name;
    const char* path;  // nullptr: a FIFO made in the test's folder
};

void PrintTo(const Device& value, std::ostream* out) {
    *out << value.name;
}

class DeviceFiles : public testing::TestWithParam<Device> {
  protected:
    std::string DevicePath() {
        if (GetParam().path != nullptr) {
            return GetParam().path;
        }
        const std::string fifo = dir_ / "fifo.jpg";
        // ADD_FAILURE records a non-fatal failure, so the path is still returned and the test goes
        // on to fail on its own expectations.
        if (::mkfifo(fifo.c_str(), 0666) != 0) {
            ADD_FAILURE() << "cannot make a FIFO";
        }
        return fifo;
    }

    TempDir dir_;
};

TEST_P(DeviceFiles, RefusedAsPhotoInEveryMode) {
    const std::string device = DevicePath();
    const std::string copy = dir_ / "copy.jpg";
    // An empty destination is the probe, the device itself is the in-place cut, and copy is a
    // separate file; each must raise the open error for the device.
    for (const std::string& dest : {std::string(), device, copy}) {
        EXPECT_TRUE(Raises<EngineError>([&] { ProcessExif(device, dest); },
                                        [&](const EngineError& error) {
                                            ExpectHeadThenSystemMessage(error,
                                                                        CannotOpenHead(device));
                                        }))
            << "destination " << dest;
    }
    // The refusal comes before any copy file is created.
    EXPECT_FALSE(FileExists(copy));
}

TEST_P(DeviceFiles, RefusedAsCopyDestination) {
    const std::string device = DevicePath();
    const std::string photo = dir_ / "photo.jpg";
    WriteFile(photo, ExifPhoto());
    EXPECT_TRUE(Raises<EngineError>([&] { ProcessExif(photo, device); },
                                    [&](const EngineError& error) {
                                        ExpectHeadThenSystemMessage(error,
                                                                    CannotCreateHead(device));
                                    }));
    EXPECT_EQ(ReadFile(photo), ExifPhoto());
    struct stat st {};
    // The device must still be there, not replaced by a regular file written over it.
    ASSERT_EQ(::stat(device.c_str(), &st), 0) << "the device was removed";
    EXPECT_FALSE(S_ISREG(st.st_mode));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeviceFiles,
                         testing::Values(Device{"Fifo", nullptr}, Device{"Null", "/dev/null"},
                                         Device{"Zero", "/dev/zero"}),
                         RowName());

}  // namespace
}  // namespace velmora::test
