#include "ui/win/win32_list_view.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "ui/list_row.h"
#include "ui/win/wide_text.h"

namespace ui::win {

namespace {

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

Win32ListView::Win32ListView(HWND parent, int id, const ListViewLayout& layout, bool share_images) {
    const Bounds& at = layout.bounds;
    control_.Attach(::CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", Style(layout, share_images), at.left, at.top, at.width,
        at.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr));
    if (control_.Handle() == nullptr) {
        throw std::runtime_error("cannot create the list view " + layout.name);
    }
    redraw_ = std::make_unique<RedrawDeferral>(control_.Handle(), parent);
    const DWORD extended = ExtendedStyle(layout);
    control_.SetExtendedStyle(extended, extended);
    int index = 0;
    for (const ListColumnLayout& column : layout.columns) {
        std::wstring caption = Widen(column.caption);
        LVCOLUMNW native{};
        native.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        native.fmt = LVCFMT_LEFT;
        native.cx = column.width;
        native.pszText = caption.data();
        native.iSubItem = index;
        control_.InsertColumn(index++, native);
    }
}

ListItem& Win32ListView::AddItem() {
    const int position = Count();
    auto row = std::make_unique<Win32ListItem>(control_, *redraw_, position);
    wchar_t empty[] = L"";
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = position;
    item.pszText = empty;
    item.iImage = I_IMAGENONE;
    item.lParam = reinterpret_cast<LPARAM>(row.get());
    redraw_->BeforeChange();
    const int inserted = control_.InsertItem(item);
    if (inserted < 0) {
        throw std::runtime_error("cannot add a row to the list");
    }
    row->SetPositionHint(inserted);
    rows_.push_back(std::move(row));
    return *rows_.back();
}

ListItem& Win32ListView::Item(int index) {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    if (index < 0 || !control_.GetItem(item) || item.lParam == 0) {
        throw ListIndexOutOfBounds(index);
    }
    auto& row = *reinterpret_cast<Win32ListItem*>(item.lParam);
    row.SetPositionHint(index);
    return row;
}

void Win32ListView::Clear() {
    redraw_->BeforeChange();
    control_.DeleteAllItems();
    rows_.clear();
}

void Win32ListView::Sort(ListCompare compare, std::int32_t param) {
    SortContext context{compare, param, nullptr};
    redraw_->BeforeChange();
    control_.SortItems(CompareRows, reinterpret_cast<LPARAM>(&context));
    if (context.error) {
        std::rethrow_exception(context.error);
    }
}

void Win32ListView::ColumnClicked(int column) {
    if (on_column_click_) {
        on_column_click_(column);
    }
}

}  // namespace ui::win
