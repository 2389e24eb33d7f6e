/*
 * Tests for the list wrapper on the Windows front end: each test builds rows through the fixture's
 * List() and then reads the native list-view back with ColumnTexts or list-view messages, so the
 * wrapper's rows and the control's lines are checked against each other. Sub-item and item access
 * outside a row raises std::out_of_range, whose text some tests check. ListItem references must
 * keep pointing at their own row after a sort. Header clicks reach the column-click handler only
 * while messages are pumped.
 */
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "support/param_name.h"
#include "support/raises.h"
#include "win_test_support.h"

namespace velmora::test {
namespace {

class ListRows : public Win32FormTest {
  protected:
    // Each sub-item is appended in order, so sub-item i shows in control column i + 1; column 0 is
    // the caption.
    void AddRow(const std::string& caption, const std::vector<std::string>& sub_items) {
        ui::ListItem& row = List().AddItem();
        row.SetImageIndex(0);
        row.SetCaption(caption);
        for (const std::string& text : sub_items) {
            row.AddSubItem(text);
        }
    }
    // Read from the wrapper, not the control, so comparing this with ColumnTexts(…, 0) checks that
    // both agree on row order.
    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (int i = 0; i < List().Count(); ++i) {
            captions.push_back(List().Item(i).Caption());
        }
        return captions;
    }
    // Clicks the header of column as the user does, through the message loop.
    void ClickHeader(int column) {
        // The click is posted, not sent, so the column-click handler and any sort it starts run
        // inside ProcessMessages; once this returns, the sort is done.
        PostHeaderClick(List().Handle(), column);
        App().ProcessMessages();
    }
};

TEST_F(ListRows, TextsMirroredIntoTheControl) {
    AddRow("一.jpg", {"发现隐私数据", "C:\\照片\\"});
    AddRow("b.jpg", {"不含隐私数据", "D:\\"});
    List().Item(1).SetSubItem(0, "发现隐私数据");
    List().Item(0).SetCaption("改.jpg");
    HWND list = List().Handle();
    EXPECT_EQ(ColumnTexts(list, 0), (std::vector<std::string>{"改.jpg", "b.jpg"}));
    EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"发现隐私数据", "发现隐私数据"}));
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"C:\\照片\\", "D:\\"}));
    EXPECT_EQ(List().Count(), 2);
    EXPECT_EQ(List().Item(0).SubItemCount(), 2);
}

struct BoundsCase {
    std::string name;
    int sub_items;  // the row has this many
    int n;          // and sub-item n is asked for
};

void PrintTo(const BoundsCase& value, std::ostream* out) {
    *out << value.name;
}

class SubItemBounds : public ListRows, public testing::WithParamInterface<BoundsCase> {};

// Example, NoFolderAskedForFolder: the row holds only sub-item 0, so n = 1 must raise "List index
// out of bounds (1)" from both the getter and the setter.
TEST_P(SubItemBounds, MissingSubItemsRaiseTheListIndexError) {
    std::vector<std::string> texts(static_cast<std::size_t>(GetParam().sub_items), "x");
    AddRow("a.jpg", texts);
    ui::ListItem& row = List().Item(0);
    const std::string message = "List index out of bounds (" + std::to_string(GetParam().n) + ")";
    const auto text = [&](const std::out_of_range& error) { EXPECT_EQ(error.what(), message); };
    EXPECT_TRUE(Raises<std::out_of_range>([&] { row.SubItem(GetParam().n); }, text));
    EXPECT_TRUE(Raises<std::out_of_range>([&] { row.SetSubItem(GetParam().n, "y"); }, text));
    // A refused SetSubItem must leave the control untouched: column 1 keeps "x", or stays empty
    // when the row had no sub-items.
    EXPECT_EQ(ColumnTexts(List().Handle(), 1),
              (std::vector<std::string>{texts.empty() ? "" : "x"}));
}

INSTANTIATE_TEST_SUITE_P(Rows, SubItemBounds,
                         testing::Values(BoundsCase{"NoStatusAskedForStatus", 0, 0},
                                         BoundsCase{"NoFolderAskedForFolder", 1, 1},
                                         BoundsCase{"PastTheLast", 2, 2},
                                         BoundsCase{"Negative", 2, -1}),
                         RowName());

TEST_F(ListRows, ItemOutsideTheRowsRaises) {
    AddRow("a.jpg", {});
    EXPECT_THROW(List().Item(1), std::out_of_range);
    EXPECT_THROW(List().Item(-1), std::out_of_range);
}

// Column 0 compares captions and column k compares sub-item k - 1, by byte order through
// std::string::compare. A row without that sub-item throws from SubItem.
int ByColumn(const ui::ListItem& a, const ui::ListItem& b, std::int32_t column) {
    const std::string x = column == 0 ? a.Caption() : a.SubItem(column - 1);
    const std::string y = column == 0 ? b.Caption() : b.SubItem(column - 1);
    return x.compare(y);
}

TEST_F(ListRows, HeaderClickSortsAndRowsStayTheirOwn) {
    AddRow("c.jpg", {"3", "C:\\"});
    AddRow("a.jpg", {"1", "A:\\"});
    AddRow("b.jpg", {"2", "B:\\"});
    std::vector<int> clicked;
    List().SetOnColumnClick([&](int column) {
        clicked.push_back(column);
        List().Sort(ByColumn, column);
    });
    // Column 2 is sub-item 1, the folder: "A:\\" < "B:\\" < "C:\\" puts a.jpg, b.jpg, c.jpg in
    // that order.
    ClickHeader(2);
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(ColumnTexts(List().Handle(), 0), Captions());

    // A row changed after the sort changes its own line in the control, wherever it moved.
    ui::ListItem& c = List().Item(2);
    // After the sort, index 0 is a.jpg and index 2 is c.jpg; the edits below must land on the
    // lines these rows now occupy.
    ui::ListItem& a = List().Item(0);
    c.SetSubItem(0, "三");
    a.SetCaption("a2.jpg");
    EXPECT_EQ(ColumnTexts(List().Handle(), 1), (std::vector<std::string>{"1", "2", "三"}));
    EXPECT_EQ(ColumnTexts(List().Handle(), 0),
              (std::vector<std::string>{"a2.jpg", "b.jpg", "c.jpg"}));
}

TEST_F(ListRows, RowsKeepTheirTextsWhenChangedWithoutBeingLookedUp) {
    AddRow("b.jpg", {"x"});
    ui::ListItem& b = List().Item(0);
    AddRow("a.jpg", {"y"});
    // By caption "a.jpg" sorts before "b.jpg", so b moves to index 1 while the test still holds
    // the reference taken at index 0.
    List().Sort(ByColumn, 0);
    // b moved from 0 to 1 without anyone asking for it at its new place.
    b.SetSubItem(0, "z");
    EXPECT_EQ(ColumnTexts(List().Handle(), 1), (std::vector<std::string>{"y", "z"}));
}

TEST_F(ListRows, CompareErrorLeavesTheSortAndIsRaisedAfterIt) {
    AddRow("a.jpg", {"1", "A:\\"});
    AddRow("b.jpg", {});
    // b.jpg has no sub-items, so comparing by column 2 calls SubItem(1) on it and throws; the
    // error must reach the caller of Sort and no row may be lost.
    EXPECT_THROW(List().Sort(ByColumn, 2), std::out_of_range);
    EXPECT_EQ(List().Count(), 2);
}

TEST_F(ListRows, ClearRemovesEveryRow) {
    AddRow("a.jpg", {"1", "A:\\"});
    AddRow("b.jpg", {"2", "B:\\"});
    List().Clear();
    EXPECT_EQ(List().Count(), 0);
    // The native control is checked too, so a Clear that only emptied the wrapper would fail here.
    EXPECT_EQ(ListView_GetItemCount(List().Handle()), 0);
    AddRow("a.jpg", {"1", "A:\\"});
    EXPECT_EQ(ColumnTexts(List().Handle(), 0), std::vector<std::string>{"a.jpg"});
}

TEST_F(ListRows, RowImagesAreTheGivenIndexes) {
    AddRow("a.jpg", {});
    List().Item(0).SetImageIndex(3);
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = 0;
    // LVM_GETITEMW returns nonzero on success; only the image index is asked for through the mask.
    ASSERT_TRUE(::SendMessageW(List().Handle(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(item.iImage, 3);
}

}  // namespace
}  // namespace velmora::test
