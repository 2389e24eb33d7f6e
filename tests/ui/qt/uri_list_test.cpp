/*
 * Checks which local file paths ui::qt::LocalFiles draws from the text of a URI list: each row
 * gives that text and the paths expected from it, in order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/param_name.h"
#include "ui/qt/uri_list.h"

namespace velmora::test {
namespace {

// One row: its name for the test's title, the list's text, and the expected paths kept as bytes,
// so that escapes like %FF compare as single bytes that are no UTF-8.
struct ListCase {
    const char* name;
    std::string uri_list;
    std::vector<std::string> files;
};

void PrintTo(const ListCase& value, std::ostream* out) {
    *out << value.name;
}

class UriListTable : public testing::TestWithParam<ListCase> {};

TEST_P(UriListTable, LocalFilesAsBytes) {
    EXPECT_EQ(ui::qt::LocalFiles(GetParam().uri_list), GetParam().files);
}

// File URLs with the host localhost in any case, or with no host, give their path. Other hosts,
// other schemes, comments, empty lines, %00 and URLs with no path give nothing. Broken escapes
// stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Lists, UriListTable,
    testing::Values(
        ListCase{"InOrderOverCrLf", "file:///b.jpg\r\nfile:///a.jpg\r\n", {"/b.jpg", "/a.jpg"}},
        ListCase{"LineFeedsAndNoLastBreak", "file:///b.jpg\nfile:///a.jpg", {"/b.jpg", "/a.jpg"}},
        ListCase{"PercentDecodedToBytes",
                 "file:///p/%E7%85%A7%20%FF%fe.jpg",
                 {"/p/\xE7\x85\xA7 \xFF\xFE.jpg"}},
        ListCase{"RawUtf8Kept", "file:///照片.jpg", {"/照片.jpg"}},
        ListCase{"BrokenEscapeKept", "file:///50%.jpg\nfile:///%zz.jpg", {"/50%.jpg", "/%zz.jpg"}},
        ListCase{
            "Localhost", "file://localhost/a.jpg\nFILE://LocalHost/b.jpg", {"/a.jpg", "/b.jpg"}},
        ListCase{"NoAuthority", "file:/a.jpg", {"/a.jpg"}},
        ListCase{"OtherHostLeftOut", "file://otherhost/x/y.jpg\nfile:///z.jpg", {"/z.jpg"}},
        ListCase{"OtherSchemesLeftOut", "http://h/a.jpg\nsmb://h/b.jpg\nfile:///c.jpg", {"/c.jpg"}},
        ListCase{
            "CommentsAndEmptyLines", "# from a file manager\r\n\r\nfile:///a.jpg\r\n", {"/a.jpg"}},
        // "%00" would end the path at the system and name another file.
        ListCase{"NulLeftOut", "file:///a.jpg%00.png\nfile:///b.jpg", {"/b.jpg"}},
        ListCase{"NoPath", "file://\nfile://localhost\nfile:relative.jpg", {}}),
    RowName());

}  // namespace
}  // namespace velmora::test
