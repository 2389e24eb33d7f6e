#include <gtest/gtest.h>

#include "form_fixture.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"

namespace velmora::test {

using namespace form;

namespace {

struct Entry {
    std::string name;   // in the temporary folder; a name ending in "/" is made a folder
    std::string bytes;  // of a file
};

struct ExpectedRow {
    std::string caption;
    std::string status;
    std::string folder;  // below the temporary folder: "" for the folder itself
};

struct IntakeCase {
    const char* name;
    std::vector<Entry> entries;
    std::vector<std::string> selected;  // names in the temporary folder, in the dialog's order
    std::vector<ExpectedRow> rows;
    const char* title;
};

void PrintTo(const IntakeCase& value, std::ostream* out) {
    *out << value.name;
}

class IntakeTable : public FormFixture, public testing::WithParamInterface<IntakeCase> {};

TEST_P(IntakeTable, RowsAndTitleAfterSelecting) {
    for (const Entry& entry : GetParam().entries) {
        if (!entry.name.empty() && entry.name.back() == '/') {
            MakeFolder(Path(entry.name.substr(0, entry.name.size() - 1)));
        } else {
            Put(entry.name, entry.bytes);
        }
    }
    std::vector<std::string> selected;
    for (const std::string& name : GetParam().selected) {
        selected.push_back(Path(name));
    }
    Select(selected);

    std::vector<std::string> captions;
    std::vector<std::string> statuses;
    std::vector<std::string> folders;
    for (const ExpectedRow& row : GetParam().rows) {
        captions.push_back(row.caption);
        statuses.push_back(row.status);
        folders.push_back(Path(row.folder));
    }
    EXPECT_EQ(Captions(), captions);
    EXPECT_EQ(Statuses(), statuses);
    EXPECT_EQ(Folders(), folders);
    for (int i = 0; i < List().Count(); ++i) {
        EXPECT_EQ(List().Row(i).SubItemCount(), kPicColumnCount - 1);
        EXPECT_EQ(List().Row(i).ImageIndex(), platform_.ShellFake().IconIndex());
    }
    EXPECT_EQ(TitlesSet(), std::vector<std::string>{GetParam().title});
    EXPECT_TRUE(ErrorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Selections, IntakeTable,
    testing::Values(
        IntakeCase{"ThreeFilesTwoWithExif",
                   {{"a.jpg", ExifJpeg()}, {"b.jpg", PlainJpeg()}, {"c.jpg", ExifJpeg()}},
                   {"a.jpg", "b.jpg", "c.jpg"},
                   {{"a.jpg", kFound, ""}, {"b.jpg", kNotFound, ""}, {"c.jpg", kFound, ""}},
                   "Velmora---共3个文件，其中2个发现隐私信息"},
        // Rows follow the dialog's order, not the names'.
        IntakeCase{"ExtensionsInAnyLetterCase",
                   {{"d.JPG", ExifJpeg()},
                    {"c.Jpeg", PlainJpeg()},
                    {"b.JPEG", ExifJpeg()},
                    {"a.jPg", PlainJpeg()}},
                   {"d.JPG", "c.Jpeg", "b.JPEG", "a.jPg"},
                   {{"d.JPG", kFound, ""},
                    {"c.Jpeg", kNotFound, ""},
                    {"b.JPEG", kFound, ""},
                    {"a.jPg", kNotFound, ""}},
                   "Velmora---共4个文件，其中2个发现隐私信息"},
        IntakeCase{
            "OtherExtensionsRefused",
            {{"a.jpe", ExifJpeg()},
             {"b.jfif", ExifJpeg()},
             {"c.png", ExifJpeg()},
             {"d.jpg.txt", ExifJpeg()},
             {"e", ExifJpeg()},
             {"f.jpg.", ExifJpeg()},
             {"album.jpg/", ""},
             {"album.jpg/photo", ExifJpeg()},
             {"g.jpeg", ExifJpeg()}},
            {"a.jpe", "b.jfif", "c.png", "d.jpg.txt", "e", "f.jpg.", "album.jpg/photo", "g.jpeg"},
            {{"g.jpeg", kFound, ""}},
            "Velmora---共1个文件，其中1个发现隐私信息"},
        IntakeCase{"FolderAndMissingFileSkipped",
                   {{"folder.jpg/", ""}, {"ok.jpg", PlainJpeg()}},
                   {"folder.jpg", "missing.jpg", "ok.jpg"},
                   {{"ok.jpg", kNotFound, ""}},
                   "Velmora---共1个文件，其中0个发现隐私信息"},
        IntakeCase{"SamePathTwice",
                   {{"Photo.jpg", ExifJpeg()}},
                   {"Photo.jpg", "Photo.jpg"},
                   {{"Photo.jpg", kFound, ""}},
                   "Velmora---共1个文件，其中1个发现隐私信息"},
        // Only the text of a path is compared: a doubled separator names the same file. (A
        // "." is no other path to it on Windows, where a path is opened as given.)
        IntakeCase{"SameFileThroughAnotherPath",
                   {{"a.jpg", ExifJpeg()}},
                   {"a.jpg", "/a.jpg"},
                   {{"a.jpg", kFound, ""}, {"a.jpg", kFound, "/"}},
                   "Velmora---共2个文件，其中2个发现隐私信息"},
        IntakeCase{"HeadDecidesTheStatus",
                   {{"exif.jpg", ExifJpeg()},
                    {"behind-jfif.jpg", ExifBehindJfif()},
                    {"empty.jpg", ""},
                    {"text.jpg", "not a picture at all"}},
                   {"exif.jpg", "behind-jfif.jpg", "empty.jpg", "text.jpg"},
                   {{"exif.jpg", kFound, ""},
                    {"behind-jfif.jpg", kNotFound, ""},
                    {"empty.jpg", kNotFound, ""},
                    {"text.jpg", kNotFound, ""}},
                   "Velmora---共4个文件，其中1个发现隐私信息"}),
    RowName());

TEST_F(FormFixture, CancellingRebuildsTheTitleFromTheCurrentCounts) {
    CancelSelect();
    EXPECT_EQ(TitlesSet(), std::vector<std::string>{Title(0, 0)});

    Select({Put("a.jpg", ExifJpeg()), Put("b.jpg", PlainJpeg())});
    CancelSelect();
    // The same text again is not set again.
    EXPECT_EQ(TitlesSet(), (std::vector<std::string>{Title(0, 0), Title(2, 1)}));
    EXPECT_EQ(Window().Caption(), Title(2, 1));
    EXPECT_EQ(List().Count(), 2);
}

// Names in any script, in a Chinese-named folder: each row has the exact name and folder, and
// clearing finds every photo again from them.
TEST_F(FormFixture, NamesInEveryScriptListedExactlyAndCleared) {
    MakeFolder(Path("照片"));
    const std::vector<std::string> names = {"普通照片.jpg", "淺水灣.jpg",   "사진.jpg",
                                            "😀.jpg",        "Köln_São.jpg", "plain.JPG"};
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        paths.push_back(Put("照片/" + name, ExifJpeg()));
    }
    Select(paths);
    EXPECT_EQ(Captions(), names);
    EXPECT_EQ(Folders(), std::vector<std::string>(names.size(), Path("照片/")));
    EXPECT_EQ(Statuses(), std::vector<std::string>(names.size(), kFound));

    RemoveExif();
    EXPECT_EQ(Statuses(), std::vector<std::string>(names.size(), kNotFound));
    for (const std::string& path : paths) {
        EXPECT_EQ(ReadFile(path).size(), ExifJpeg().size() - (kExifLength + 2)) << path;
    }
    EXPECT_EQ(Window().Caption(), Title(6, 0));
}

struct LetterCase {
    const char* name;
    bool ignore_case;  // the platform's rule for names
    std::vector<std::string> captions;
};

void PrintTo(const LetterCase& value, std::ostream* out) {
    *out << value.name;
}

class LetterCaseTable : public FormFixture, public testing::WithParamInterface<LetterCase> {};

// Where the system ignores the letter case of names (Windows), a path in another letter case is
// listed already; where names are bytes (Linux), it is a file of its own. Only ASCII letters are
// folded: 丄 and 乤, whose code page 936 bytes differ only as A and a do, are two photos.
TEST_P(LetterCaseTable, SecondNameListedUnlessTheSystemTakesItForTheFirst) {
    platform_.SetNamesIgnoreAsciiCase(GetParam().ignore_case);
    Select({Put("IMG_1.JPG", ExifJpeg()), Put("img_1.jpg", ExifJpeg()), Put("丄.jpg", ExifJpeg()),
            Put("乤.jpg", ExifJpeg())});
    EXPECT_EQ(Captions(), GetParam().captions);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, LetterCaseTable,
    testing::Values(LetterCase{"IgnoredOnWindows", true, {"IMG_1.JPG", "丄.jpg", "乤.jpg"}},
                    LetterCase{
                        "KeptOnLinux", false, {"IMG_1.JPG", "img_1.jpg", "丄.jpg", "乤.jpg"}}),
    RowName());

}  // namespace
}  // namespace velmora::test
