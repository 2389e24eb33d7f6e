#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/param_name.h"
#include "ui/win/open_dialog_strings.h"

namespace velmora::test {
namespace {

struct SelectionCase {
    std::string name;
    std::wstring buffer;  // as the dialog leaves it, NULs included
    std::vector<std::string> paths;
};

void PrintTo(const SelectionCase& value, std::ostream* out) {
    *out << value.name;
}

// The literal's characters, its NULs included, without the terminating one.
template <std::size_t N>
std::wstring Nul(const wchar_t (&text)[N]) {
    return std::wstring(text, N - 1);
}

class SelectionTable : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTable, GivesFullPathsInTheDialogsOrder) {
    const SelectionCase& row = GetParam();
    EXPECT_EQ(ui::win::ParseSelection(row.buffer.data(), row.buffer.size()), row.paths);
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, SelectionTable,
    testing::Values(
        SelectionCase{"OnePath", Nul(L"C:\\d\\a.jpg\0\0\0junk"), {"C:\\d\\a.jpg"}},
        SelectionCase{
            "FolderAndNames", Nul(L"C:\\d\0z.jpg\0a.JPG\0\0"), {"C:\\d\\z.jpg", "C:\\d\\a.JPG"}},
        SelectionCase{"RootFolder", Nul(L"C:\\\0a.jpg\0b.jpg\0\0"), {"C:\\a.jpg", "C:\\b.jpg"}},
        // Names in any script come out as UTF-8; a character beyond the Basic Multilingual
        // Plane is a surrogate pair in the buffer.
        SelectionCase{"NamesInAnyScript",
                      Nul(L"C:\\照片\0一.jpg\0사진.jpeg\0\U0001F600.jpg\0\0"),
                      {"C:\\照片\\一.jpg", "C:\\照片\\사진.jpeg", "C:\\照片\\😀.jpg"}},
        SelectionCase{"Nothing", Nul(L"\0\0"), {}},
        SelectionCase{
            "NameCutByTheBufferEnd", Nul(L"C:\\d\0a.jpg\0b.j"), {"C:\\d\\a.jpg", "C:\\d\\b.j"}},
        SelectionCase{"PathWithoutNul", Nul(L"C:\\a.jpg"), {"C:\\a.jpg"}}),
    RowName());

TEST(DialogFilter, PairsSeparatedAndEndedByNuls) {
    EXPECT_EQ(ui::win::DialogFilter("Photos (*.jpg)|*.jpg|All|*.*"),
              Nul(L"Photos (*.jpg)\0*.jpg\0All\0*.*\0\0"));
}

}  // namespace
}  // namespace velmora::test
