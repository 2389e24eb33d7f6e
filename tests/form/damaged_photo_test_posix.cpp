#include <gtest/gtest.h>

#include "engine/file_stream.h"
#include "failing_writes.h"
#include "form_fixture.h"

namespace velmora::test {

using namespace engine;

namespace {

// A volume that takes a few bytes of a photo's move and then no more: the photo can be neither
// cut nor put back. Its head no longer shows Exif data, so the second pass reads it as clean;
// the user still learns which photo it is, once the other rows are cleaned and counted.
TEST_F(FormFixture, PhotoThatCannotBePutBackIsNamedAfterClearing) {
    const std::string a = Put("a.jpg", ExifJpeg());
    const std::string damaged = Put("b.jpg", ExifJpeg());
    const std::string c = Put("c.jpg", ExifJpeg());
    Select({a, damaged, c});
    {
        FailingWrites volume(damaged, 3);
        RemoveExif();
    }

    EXPECT_EQ(ReadFile(a).size(), ExifJpeg().size() - (kExifLength + 2));
    EXPECT_EQ(ReadFile(c).size(), ExifJpeg().size() - (kExifLength + 2));
    EXPECT_NE(ReadFile(damaged), ExifJpeg());
    EXPECT_EQ(Statuses(), std::vector<std::string>(3, kNotFound));
    EXPECT_EQ(Window().Caption(), Title(3, 0));
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].text,
              "无法将照片\"" + damaged + "\"恢复原样，照片可能已损坏。No space left on device.");
    EXPECT_EQ(ErrorBoxes()[0].caption, "Velmora");
}

// A disk that fails every write hits many photos at once: every one that could not be put back
// is named, in one box, and the photos in between are cleaned and counted as usual.
TEST_F(FormFixture, EveryPhotoThatCannotBePutBackIsNamedInOneBox) {
    const std::string a = Put("a.jpg", ExifJpeg());
    const std::string first = Put("b.jpg", ExifJpeg());
    const std::string c = Put("c.jpg", ExifJpeg());
    const std::string second = Put("d.jpg", ExifJpeg());
    Select({a, first, c, second});
    {
        FailingWrites first_volume(first, 3);
        FailingWrites second_volume(second, 3);
        RemoveExif();
    }

    EXPECT_EQ(ReadFile(a).size(), ExifJpeg().size() - (kExifLength + 2));
    EXPECT_EQ(ReadFile(c).size(), ExifJpeg().size() - (kExifLength + 2));
    EXPECT_NE(ReadFile(first), ExifJpeg());
    EXPECT_NE(ReadFile(second), ExifJpeg());
    EXPECT_EQ(Statuses(), std::vector<std::string>(4, kNotFound));
    EXPECT_EQ(Window().Caption(), Title(4, 0));
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].text, "无法将以下 2 张照片恢复原样，照片可能已损坏：\n\"" + first +
                                        "\"\n\"" + second + "\"\nNo space left on device.");
    EXPECT_EQ(ErrorBoxes()[0].caption, "Velmora");
}

// A photo that cannot even be opened in the second pass keeps its status as before, but the
// one box shown names the damaged photo: that is the failure the user must not miss.
TEST_F(FormFixture, DamagedPhotoOutranksASecondPassError) {
    const std::string damaged = Put("a.jpg", ExifJpeg());
    const std::string held = Put("b.jpg", ExifJpeg());
    Select({damaged, held});
    {
        FailingWrites volume(damaged, 3);
        FileStream holder(held, FileStream::Mode::OpenExisting);
        RemoveExif();
    }

    EXPECT_EQ(Statuses(), (std::vector<std::string>{kNotFound, kFound}));
    EXPECT_EQ(Window().Caption(), Title(2, 1));
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].text,
              "无法将照片\"" + damaged + "\"恢复原样，照片可能已损坏。No space left on device.");
}

}  // namespace
}  // namespace velmora::test
