#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/param_name.h"
#include "ui/win/open_dialog_strings.h"

namespace velmora::test {
namespace {

bool GbkLead(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

bool NoLead(unsigned char) {
    return false;
}

struct SelectionCase {
    std::string name;
    std::string buffer;  // as the dialog leaves it, NULs included
    ui::win::LeadBytePredicate is_lead_byte;
    std::vector<std::string> paths;
};

void PrintTo(const SelectionCase& value, std::ostream* out) {
    *out << value.name;
}

// The literal's bytes, its NULs included, without the terminating one.
template <std::size_t N>
std::string Nul(const char (&text)[N]) {
    return std::string(text, N - 1);
}

class SelectionTable : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTable, GivesFullPathsInTheDialogsOrder) {
    const SelectionCase& row = GetParam();
    EXPECT_EQ(ui::win::ParseSelection(row.buffer.data(), row.buffer.size(), row.is_lead_byte),
              row.paths);
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, SelectionTable,
    testing::Values(
        SelectionCase{"OnePath", Nul("C:\\d\\a.jpg\0\0\0junk"), GbkLead, {"C:\\d\\a.jpg"}},
        SelectionCase{"FolderAndNames",
                      Nul("C:\\d\0z.jpg\0a.JPG\0\0"),
                      GbkLead,
                      {"C:\\d\\z.jpg", "C:\\d\\a.JPG"}},
        SelectionCase{
            "RootFolder", Nul("C:\\\0a.jpg\0b.jpg\0\0"), GbkLead, {"C:\\a.jpg", "C:\\b.jpg"}},
        // 0x81 0x5C is one character whose second byte has the backslash's value.
        SelectionCase{"FolderEndingInTrailByte5C",
                      Nul("C:\\\x81\x5C\0a.jpg\0b.jpg\0\0"),
                      GbkLead,
                      {"C:\\\x81\x5C\\a.jpg", "C:\\\x81\x5C\\b.jpg"}},
        SelectionCase{"SameBytesInASingleByteCodePage",
                      Nul("C:\\\x81\x5C\0a.jpg\0b.jpg\0\0"),
                      NoLead,
                      {"C:\\\x81\x5C"
                       "a.jpg",
                       "C:\\\x81\x5C"
                       "b.jpg"}},
        SelectionCase{"ChineseNames",
                      Nul("C:\\照片\0一.jpg\0二.jpeg\0\0"),
                      GbkLead,
                      {"C:\\照片\\一.jpg", "C:\\照片\\二.jpeg"}},
        SelectionCase{"Nothing", Nul("\0\0"), GbkLead, {}},
        SelectionCase{"NameCutByTheBufferEnd",
                      Nul("C:\\d\0a.jpg\0b.j"),
                      GbkLead,
                      {"C:\\d\\a.jpg", "C:\\d\\b.j"}},
        SelectionCase{"PathWithoutNul", Nul("C:\\a.jpg"), GbkLead, {"C:\\a.jpg"}}),
    RowName());

TEST(DialogFilter, PairsSeparatedAndEndedByNuls) {
    EXPECT_EQ(ui::win::DialogFilter("Photos (*.jpg)|*.jpg|All|*.*"),
              Nul("Photos (*.jpg)\0*.jpg\0All\0*.*\0\0"));
}

}  // namespace
}  // namespace velmora::test
