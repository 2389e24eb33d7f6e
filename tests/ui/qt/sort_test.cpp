// Header clicks sort the rows with the window logic's comparison, whose byte order differs from
// Qt's own: "_" (0x5F) sorts after the letters, which it folds to upper case.
#include <QHeaderView>
#include <QTest>

#include "qt_form_fixture.h"
#include "support/param_name.h"

namespace velmora::test {

using namespace form;

namespace {

struct SortCase {
    std::string name;
    int column;
    std::vector<std::string> first;   // names after the first click (descending)
    std::vector<std::string> second;  // after the second (ascending)
};

void PrintTo(const SortCase& value, std::ostream* out) {
    *out << value.name;
}

class HeaderClickTable : public QtFormFixture, public testing::WithParamInterface<SortCase> {
  protected:
    void ClickHeader(int column) {
        QHeaderView& header = *List().header();
        const QPoint at(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                        header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
};

TEST_P(HeaderClickTable, EachClickSortsAndFlipsTheDirection) {
    MakeFolder(dir_ / "b");
    MakeFolder(dir_ / "_");
    MakeFolder(dir_ / "Z");
    // Rows in this order: _x.jpg (found, in b/), a.jpg (not found, in _/), B.jpg (found, in Z/).
    DropUrls(*List().viewport(),
             {FileUrl(Put("b/_x.jpg", ExifJpeg())), FileUrl(Put("_/a.jpg", PlainJpeg())),
              FileUrl(Put("Z/B.jpg", ExifJpeg()))});
    ASSERT_EQ(Column(0), (std::vector<std::string>{"_x.jpg", "a.jpg", "B.jpg"}));

    ClickHeader(GetParam().column);
    EXPECT_EQ(Column(0), GetParam().first);
    EXPECT_TRUE(SortAscending);
    ClickHeader(GetParam().column);
    EXPECT_EQ(Column(0), GetParam().second);
    EXPECT_FALSE(SortAscending);
    // Rows keep their texts together.
    for (int row = 0; row < 3; ++row) {
        const std::string name = Column(0)[static_cast<std::size_t>(row)];
        EXPECT_EQ(Column(1)[static_cast<std::size_t>(row)],
                  name == "a.jpg" ? "不含隐私数据" : "发现隐私数据");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, HeaderClickTable,
    testing::Values(
        SortCase{"FileName", 0, {"_x.jpg", "B.jpg", "a.jpg"}, {"a.jpg", "B.jpg", "_x.jpg"}},
        // Equal statuses keep their order: the sort is stable.
        SortCase{"Status", 1, {"_x.jpg", "B.jpg", "a.jpg"}, {"a.jpg", "_x.jpg", "B.jpg"}},
        SortCase{"Folder", 2, {"a.jpg", "B.jpg", "_x.jpg"}, {"_x.jpg", "B.jpg", "a.jpg"}}),
    RowName());

}  // namespace
}  // namespace velmora::test
