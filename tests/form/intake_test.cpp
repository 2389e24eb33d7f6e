#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "engine/file_stream.h"
#include "form_fixture.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"

namespace velmora::test {
namespace {

const std::string kFound = "发现隐私数据";
const std::string kNotFound = "不含隐私数据";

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
        EXPECT_EQ(List().Row(i).SubItemCount(), 2);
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
        // Where file names are case-sensitive, PHOTO.JPG is a file of its own; its path differs
        // from Photo.jpg in letter case only, so it counts as listed already.
        IntakeCase{"SamePathInAnotherLetterCase",
                   {{"Photo.jpg", ExifJpeg()}, {"PHOTO.JPG", ExifJpeg()}},
                   {"Photo.jpg", "PHOTO.JPG", "Photo.jpg", "photo.JPG"},
                   {{"Photo.jpg", kFound, ""}},
                   "Velmora---共1个文件，其中1个发现隐私信息"},
        // Only the text of a path is compared.
        IntakeCase{"SameFileThroughAnotherPath",
                   {{"a.jpg", ExifJpeg()}},
                   {"a.jpg", "./a.jpg"},
                   {{"a.jpg", kFound, ""}, {"a.jpg", kFound, "./"}},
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

// The photo that cannot be opened ends the command without a word: nothing of it is kept, the
// files after it are not taken, and the title is left as it was.
TEST_F(FormFixture, UnopenablePhotoEndsTheSelectionSilently) {
    const std::string first = Put("a.jpg", ExifJpeg());
    const std::string held = Put("b.jpg", ExifJpeg());
    const std::string third = Put("c.jpg", PlainJpeg());
    {
        FileStream holder(held, FileStream::Mode::OpenExisting);
        Select({first, held, third});
    }
    EXPECT_EQ(Captions(), std::vector<std::string>{"a.jpg"});
    EXPECT_EQ(Statuses(), std::vector<std::string>{kFound});
    EXPECT_EQ(form_->PicCount(), 1);
    EXPECT_EQ(form_->FoundCount, 1);
    EXPECT_TRUE(TitlesSet().empty());
    EXPECT_EQ(Window().Caption(), "Velmora");
    EXPECT_TRUE(ErrorBoxes().empty());

    // The failed photo left no key behind: once free, it is taken.
    Select({held, third});
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(Window().Caption(), Title(3, 2));
}

// Code page 936 names: a trail byte 0x5C is no separator, and keys lower every byte in A-Z, a
// trail byte too.
class CodePage936Intake : public FormFixture {
  protected:
    void SetUp() override {
#ifdef _WIN32
        if (::GetACP() != 936) {
            GTEST_SKIP() << "names in code page 936 need it as the ANSI code page";
        }
#endif
        platform_.SetCodePage(fake::CodePage::Cp936);
        platform_.SetPathDelimiters(std::string("\\") + Separator());
    }
};

TEST_F(CodePage936Intake, TrailByteBackslashIsPartOfTheName) {
    const std::string jou = "\x81\x5C";  // 乗
    MakeFolder(Path(jou));
    Select({Put(jou + ".jpg", ExifJpeg()), Put(jou + "/" + jou + "x.jpg", PlainJpeg())});
    ASSERT_EQ(List().Count(), 2);

    EXPECT_EQ(Captions(), (std::vector<std::string>{jou + ".jpg", jou + "x.jpg"}));
    EXPECT_EQ(Folders(), (std::vector<std::string>{Path(""), Path(jou + "/")}));
    EXPECT_EQ(Statuses(), (std::vector<std::string>{kFound, kNotFound}));

    RemoveExif();  // the row's path is put together again from folder and name
    EXPECT_EQ(ReadFile(Path(jou + ".jpg")).size(), ExifJpeg().size() - (kExifLength + 2));
}

TEST_F(CodePage936Intake, TrailByteInAToZIsLoweredInTheKey) {
    const std::string upper_trail = "\x81\x41";  // 丄
    const std::string lower_trail = "\x81\x61";  // 乤, the same key once lowered
    Select({Put(upper_trail + ".jpg", ExifJpeg()), Put(lower_trail + ".jpg", ExifJpeg())});
    EXPECT_EQ(Captions(), std::vector<std::string>{upper_trail + ".jpg"});
}

}  // namespace
}  // namespace velmora::test
