/*
 * Creates a report-style list view from a layout and owns one Win32ListItem per added row; each
 * control item's lParam points at its row object, which is how lookups, texts and sorting find
 * rows. Every change to rows first tells the shared RedrawDeferral. When the layout gives an
 * accessible name, the control's window procedure is replaced so that WM_GETOBJECT answers with
 * that name, and the destructor puts the old procedure back. SetDpi rescales column widths and the
 * small icons. Sort runs the caller's compare through a callback and rethrows its error after the
 * control's sort returns.
 */
#include "ui/win/win32_list_view.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "ui/list_row.h"
#include "ui/win/accessible_override.h"
#include "ui/win/dpi.h"
#include "ui/win/system_icons.h"
#include "ui/win/wide_text.h"

namespace velmora::ui::win {

namespace {

// Each layout switch that is off adds a style: single selection, label editing when not read-only,
// headers that do not click.
DWORD Style(const ListViewLayout& layout, bool share_images) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT;
    if (!layout.multi_select) {
        style |= LVS_SINGLESEL;
    }
    if (!layout.read_only) {
        style |= LVS_EDITLABELS;
    }
    if (!layout.column_click) {
        style |= LVS_NOSORTHEADER;
    }
    // With LVS_SHAREIMAGELISTS the control leaves alive the image lists it is given when it is
    // destroyed.
    if (share_images) {
        style |= LVS_SHAREIMAGELISTS;
    }
    return style;
}

DWORD ExtendedStyle(const ListViewLayout& layout) {
    DWORD style = 0;
    if (layout.row_select) {
        style |= LVS_EX_FULLROWSELECT;
    }
    if (layout.flat_scroll_bars) {
        style |= LVS_EX_FLATSB;
    }
    return style;
}

// What the sort callback needs; an error of the compare routine stops the comparing and is
// raised again once the control's sort has returned.
struct SortContext {
    ListCompare compare;
    std::int32_t param;
    std::exception_ptr error;
};

// The control calls this for pairs of item lParams, which are the row pointers set in AddItem.
// After the first error every further comparison answers 0 (equal), so the sort ends without
// calling compare again.
int CALLBACK CompareRows(LPARAM row1, LPARAM row2, LPARAM context_param) {
    auto& context = *reinterpret_cast<SortContext*>(context_param);
    if (context.error) {
        return 0;
    }
    try {
        return context.compare(*reinterpret_cast<const Win32ListItem*>(row1),
                               *reinterpret_cast<const Win32ListItem*>(row2), context.param);
    } catch (...) {
        context.error = std::current_exception();
        return 0;
    }
}

}  // namespace

Win32ListView::Win32ListView(HWND parent, int id, const ListViewLayout& layout, bool share_images)
    : accessible_name_(Widen(layout.accessible_name)), dpi_(kLayoutDpi) {
    const Bounds& at = layout.bounds;
    control_.Attach(::CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", Style(layout, share_images), at.left, at.top, at.width,
        at.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr));
    if (control_.Handle() == nullptr) {
        throw std::runtime_error("cannot create the list view " + layout.name);
    }
    // Made only once the control exists; every later change method dereferences it.
    redraw_ = std::make_unique<RedrawDeferral>(control_.Handle(), parent);
    const DWORD extended = ExtendedStyle(layout);
    // Mask and value are the same, so only the layout's extended style bits change, all to on.
    control_.SetExtendedStyle(extended, extended);
    int index = 0;
    for (const ListColumnLayout& column : layout.columns) {
        std::wstring caption = Widen(column.caption);
        LVCOLUMNW native{};
        native.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        native.fmt = LVCFMT_LEFT;
        native.cx = column.width;
        native.pszText = caption.data();
        // Columns are numbered in layout order, each its own subitem; the 96-DPI width is kept for
        // SetDpi.
        native.iSubItem = index;
        control_.InsertColumn(index++, native);
        column_widths_.push_back(column.width);
    }
    if (!accessible_name_.empty()) {
        // The control's own procedure is replaced rather than subclassed through the common
        // controls (SetWindowSubclass): those look their data up on every message, which under
        // Wine made a drop of 1,000 photos take about three times as long per row.
        control_.SetUserData(reinterpret_cast<LONG_PTR>(this));
        list_procedure_ = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(control_.Handle(), GWLP_WNDPROC,
                                reinterpret_cast<LONG_PTR>(&Win32ListView::Procedure)));
    }
}

Win32ListView::~Win32ListView() {
    // Restores only what the constructor replaced, and only while the window still exists.
    if (list_procedure_ != nullptr && control_.Exists()) {
        ::SetWindowLongPtrW(control_.Handle(), GWLP_WNDPROC,
                            reinterpret_cast<LONG_PTR>(list_procedure_));
        control_.SetUserData(0);
    }
}

LRESULT CALLBACK Win32ListView::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    // Zero once the destructor has cleared the user data.
    auto* list = reinterpret_cast<Win32ListView*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (list == nullptr) {
        return ::DefWindowProcW(window, message, w, l);
    }
    // The name is the only thing the control's own accessible object lacks: everything else
    // (its role, rows, selection) comes from the system's object for a list view.
    if (message == WM_GETOBJECT && static_cast<DWORD>(l) == static_cast<DWORD>(OBJID_CLIENT)) {
        // Nothing may unwind into the system's code that called us; without an answer of ours
        // the system answers with its own object.
        try {
            AccessibleOverride::Texts texts;
            texts.name = list->accessible_name_;
            if (const LRESULT answer = AccessibleOverride::Answer(window, w, texts)) {
                return answer;
            }
        } catch (...) {
        }
    }
    // Every other message, and a WM_GETOBJECT the override did not answer, goes to the control's
    // own procedure.
    return ::CallWindowProcW(list->list_procedure_, window, message, w, l);
}

void Win32ListView::SetSmallImages(HIMAGELIST list) {
    small_images_ = list;
    // The list as given is kept so that SetDpi can choose again from it.
    control_.SetImageList(SmallIconsAt(list, dpi_), LVSIL_SMALL);
}

void Win32ListView::SetDpi(UINT dpi) {
    if (dpi == dpi_) {
        return;
    }
    for (std::size_t i = 0; i < column_widths_.size(); ++i) {
        const int index = static_cast<int>(i);
        const int width = control_.ColumnWidth(index);
        // A column still at the layout's width for the old DPI counts as untouched and gets the
        // layout's width at the new one. A resized column scales by ratio: 120 wide going from 96
        // to 144 DPI becomes MulDiv(120, 144, 96) = 180.
        const int untouched = ScaleToDpi(column_widths_[i], dpi_);
        control_.SetColumnWidth(index, width == untouched ? ScaleToDpi(column_widths_[i], dpi)
                                                          : ::MulDiv(width, static_cast<int>(dpi),
                                                                     static_cast<int>(dpi_)));
    }
    // Changed only after the loop, which compares against widths at the old DPI.
    dpi_ = dpi;
    if (small_images_ != nullptr) {
        control_.SetImageList(SmallIconsAt(small_images_, dpi_), LVSIL_SMALL);
    }
}

ListItem& Win32ListView::AddItem() {
    // Rows are always appended: the new position is the current count.
    const int position = Count();
    auto row = std::make_unique<Win32ListItem>(control_, *redraw_, position);
    wchar_t empty[] = L"";
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = position;
    item.pszText = empty;
    item.iImage = I_IMAGENONE;
    // Points back at the row object so Item, Position and the sort callback can find it.
    item.lParam = reinterpret_cast<LPARAM>(row.get());
    redraw_->BeforeChange();
    const int inserted = control_.InsertItem(item);
    // On failure the unique_ptr destroys the row, which nothing has stored yet.
    if (inserted < 0) {
        throw std::runtime_error("cannot add a row to the list");
    }
    // The hint takes the index the control reports for the new item.
    row->SetPositionHint(inserted);
    rows_.push_back(std::move(row));
    return *rows_.back();
}

ListItem& Win32ListView::Item(int index) {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    // A negative index, one beyond the items, or an item without a row object all raise
    // ListIndexOutOfBounds.
    if (index < 0 || !control_.GetItem(item) || item.lParam == 0) {
        throw ListIndexOutOfBounds(index);
    }
    auto& row = *reinterpret_cast<Win32ListItem*>(item.lParam);
    // A lookup by index refreshes the row's hint at no cost.
    row.SetPositionHint(index);
    return row;
}

void Win32ListView::Clear() {
    redraw_->BeforeChange();
    // The control's items go before the row objects, so no item is left pointing at a destroyed
    // row.
    control_.DeleteAllItems();
    rows_.clear();
}

void Win32ListView::Sort(ListCompare compare, std::int32_t param) {
    // The context lives on this frame; the control calls CompareRows only within SortItems.
    SortContext context{compare, param, nullptr};
    redraw_->BeforeChange();
    control_.SortItems(CompareRows, reinterpret_cast<LPARAM>(&context));
    // An error from compare is raised here, after the control's sort has finished, never inside
    // it.
    if (context.error) {
        std::rethrow_exception(context.error);
    }
}

void Win32ListView::ColumnClicked(int column) {
    // Without a handler the click is ignored.
    if (on_column_click_) {
        on_column_click_(column);
    }
}

}  // namespace velmora::ui::win
