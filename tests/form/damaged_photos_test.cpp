/*
 * Checks the texts of the errors that name damaged or unopened photos. The expected texts are
 * built from the same small helpers, so each table row shows the rule it tests. A head line
 * carries the full count. Up to ten quoted paths follow, one per line. After them comes one shared
 * message when every photo failed with the same error, or a message after each path when they
 * differ. A count line stands for any photos past the tenth.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/system_error.h"
#include "form/damaged_photos.h"
#include "form/unopened_photos.h"
#include "support/param_name.h"

namespace velmora::test {

using namespace engine;
using namespace form;

namespace {

// Two error numbers with texts of their own on both systems.
constexpr int kFirst = 5;
constexpr int kSecond = 13;

// Each index gives its own name under a folder with Chinese characters, so quoting is tested on
// paths that are not ASCII; Path(3) is "C:\照片\IMG_3.JPG".
std::string Path(int i) {
    return "C:\\照片\\IMG_" + std::to_string(i) + ".JPG";
}

std::string Quoted(int i) {
    return "\"" + Path(i) + "\"";
}

// The count is the total, photos left out included: Head(12) stands over only ten quoted lines.
std::string Head(int count) {
    return "无法将以下 " + std::to_string(count) + " 张照片恢复原样，照片可能已损坏：";
}

// The parts are joined by the platform's LineBreak(), with none before the first part or after the
// last, so the expected texts hold on either system; Lines({"x", "y"}) is "x" + LineBreak() + "y".
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : LineBreak()) + line;
    }
    return text;
}

// count photos; those from index differ_from on failed with another error.
std::vector<DamagedPhotoError> Photos(int count, int differ_from = -1) {
    std::vector<DamagedPhotoError> photos;
    for (int i = 0; i < count; ++i) {
        // With the default differ_from of -1 every photo gets kFirst. Photos(11, 10) gives kFirst
        // to indexes 0 to 9 and kSecond to index 10 only.
        photos.emplace_back(Path(i), differ_from >= 0 && i >= differ_from ? kSecond : kFirst);
    }
    return photos;
}

struct ListCase {
    const char* name;
    std::vector<DamagedPhotoError> photos;
    std::string text;
};

// Lets gtest print a row by its name instead of dumping the vectors.
void PrintTo(const ListCase& value, std::ostream* out) {
    *out << value.name;
}

class DamagedPhotosText : public testing::TestWithParam<ListCase> {};

TEST_P(DamagedPhotosText, NamesEveryPhoto) {
    EXPECT_EQ(DamagedPhotos(GetParam().photos).what(), GetParam().text);
}

// Read from the running system, so the expected texts match whatever message it gives for these
// numbers.
const std::string kMessage = SystemErrorMessage(kFirst);
const std::string kOther = SystemErrorMessage(kSecond);

// In MoreWithMessagesThatDiffer the one photo with another error is the eleventh and is cut. The
// ten shown lines still carry a message each, and no shared message ends the text. So the choice
// between one message and a message per line is made over all photos, not only the listed ones.
INSTANTIATE_TEST_SUITE_P(
    Lists, DamagedPhotosText,
    testing::Values(
        ListCase{"TwoWithOneMessage", Photos(2), Lines({Head(2), Quoted(0), Quoted(1), kMessage})},
        ListCase{"MessagesThatDiffer", Photos(2, 1),
                 Lines({Head(2), Quoted(0) + "：" + kMessage, Quoted(1) + "：" + kOther})},
        ListCase{"TenAreListedWhole", Photos(10),
                 Lines({Head(10), Quoted(0), Quoted(1), Quoted(2), Quoted(3), Quoted(4), Quoted(5),
                        Quoted(6), Quoted(7), Quoted(8), Quoted(9), kMessage})},
        ListCase{"MoreEndWithTheirNumber", Photos(12),
                 Lines({Head(12), Quoted(0), Quoted(1), Quoted(2), Quoted(3), Quoted(4), Quoted(5),
                        Quoted(6), Quoted(7), Quoted(8), Quoted(9), "……另有 2 张", kMessage})},
        // The message of a photo left out is not shown.
        ListCase{"MoreWithMessagesThatDiffer", Photos(11, 10),
                 Lines({Head(11), Quoted(0) + "：" + kMessage, Quoted(1) + "：" + kMessage,
                        Quoted(2) + "：" + kMessage, Quoted(3) + "：" + kMessage,
                        Quoted(4) + "：" + kMessage, Quoted(5) + "：" + kMessage,
                        Quoted(6) + "：" + kMessage, Quoted(7) + "：" + kMessage,
                        Quoted(8) + "：" + kMessage, Quoted(9) + "：" + kMessage, "……另有 1 张"})}),
    RowName());

// The photos an intake could not open are told in the same list under their own head line.
std::vector<PhotoListError::Photo> Unopened(int count, int differ_from = -1) {
    std::vector<PhotoListError::Photo> photos;
    for (int i = 0; i < count; ++i) {
        // Builds the same list as Photos, as the plain path-and-number pairs an intake collects.
        photos.push_back({Path(i), differ_from >= 0 && i >= differ_from ? kSecond : kFirst});
    }
    return photos;
}

std::string UnopenedHead(int count) {
    return "无法打开以下 " + std::to_string(count) + " 张照片，未加入列表：";
}

// The three checks mirror the damaged-photo table: one shared message, a message per line, and a
// cut after ten with the rest counted.
TEST(UnopenedPhotosText, SameListUnderItsOwnHeadLine) {
    EXPECT_EQ(UnopenedPhotos(Unopened(2)).what(),
              Lines({UnopenedHead(2), Quoted(0), Quoted(1), kMessage}));
    EXPECT_EQ(UnopenedPhotos(Unopened(2, 1)).what(),
              Lines({UnopenedHead(2), Quoted(0) + "：" + kMessage, Quoted(1) + "：" + kOther}));
    EXPECT_EQ(
        UnopenedPhotos(Unopened(12)).what(),
        Lines({UnopenedHead(12), Quoted(0), Quoted(1), Quoted(2), Quoted(3), Quoted(4), Quoted(5),
               Quoted(6), Quoted(7), Quoted(8), Quoted(9), "……另有 2 张", kMessage}));
}

// One photo is told by the engine's own text, as a photo that cannot be opened always was.
TEST(UnopenedPhotosText, OnePhotoByTheEnginesOwnText) {
    try {
        // A single photo raises an EngineError carrying the error number, not a list error. Any
        // other exception type escapes the catch and fails the test.
        ThrowUnopened(Unopened(1));
        ADD_FAILURE() << "nothing raised";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.what(), "Cannot open file \"" + Path(0) + "\". " + kMessage);
        EXPECT_EQ(error.Code(), kFirst);
    }
    // An empty list raises nothing.
    EXPECT_NO_THROW(ThrowUnopened({}));
}

}  // namespace
}  // namespace velmora::test
