/*
 * Builds the main window's layout once, on the first call to Form1Layout, and keeps it for the
 * rest of the run. MakeLayout fills in the form, three buttons, the link label, the photo list and
 * the open dialog. The list's columns are placed by their PicColumn index, and its small_images
 * refers to the image list by its name.
 */
#include "form/form1_layout.h"

#include <string>

#include "form/pic_columns.h"
#include "form/web_addresses.h"

namespace velmora::form {

namespace {

const ui::Font kSongTi12{"宋体", 12, {0, 0, 0}, ui::FontStyle::Plain};

// The address as the label shows it: without its scheme, so that the caption fits the label.
std::string ShownAddress(const std::string& address) {
    const auto scheme = address.find("://");
    return scheme == std::string::npos ? address : address.substr(scheme + 3);
}

ui::FormLayout MakeLayout() {
    ui::FormLayout form;
    form.name = "Form1";
    form.caption = "Velmora";
    form.client_width = 497;
    form.client_height = 241;
    form.font = kSongTi12;
    form.show_hints = true;

    form.buttons = {
        {"btnSelectImages",
         {8, 8, 75, 25},
         "选择照片",
         "选择要去除隐私数据(Exif)的照片，可以多选",
         1},
        {"btnClearList", {104, 8, 75, 25}, "清空列表", "清空列表中的照片列表", 3},
        {"btnRemoveExif",
         {200, 8, 75, 25},
         "清除隐私",
         "删除列表中照片的隐私数据(Exif)\n请做好照片的备份工作",
         2},
    };

    ui::LabelLayout url;
    url.name = "lblURL";
    url.bounds = {290, 15, 192, 12};
    url.caption = "猛击" + ShownAddress(kMakerAddress) + "获取更多软件";
    url.font = {"宋体", 12, kLinkColor, ui::FontStyle::Plain};
    url.hand_cursor = true;
    url.link_address = kMakerAddress;
    form.labels = {url};

    ui::ListViewLayout list;
    list.name = "lvPicList";
    list.bounds = {8, 40, 481, 193};
    // The columns are sized to kPicColumnCount before they are set by index, so every PicColumn
    // index is in range.
    list.columns.resize(kPicColumnCount);
    list.columns[kFileNameColumn] = {"文件名", 150};
    list.columns[kStatusColumn] = {"隐私数据", 100};
    list.columns[kFolderColumn] = {"所在文件夹", 200};
    list.hint = "照片列表框，可以把照片直接从文件夹拖到这里";
    list.accessible_name = "照片列表";
    list.tab_order = 0;
    // A reference by name: it must match the name of the image list added to form.image_lists
    // below.
    list.small_images = "ImageListSystem";
    list.multi_select = true;
    list.read_only = true;
    list.row_select = true;
    list.flat_scroll_bars = true;
    list.column_click = true;
    form.list_views = {list};

    form.image_lists = {{"ImageListSystem", true}};

    ui::OpenDialogLayout dialog;
    dialog.name = "dlgOpenPic";
    dialog.filter =
        "All Support (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG Image File (*.jpg)|*.jpg|"
        "JPEG Image File (*.jpeg)|*.jpeg|All FIle(*.*)|*.*";
    dialog.filter_index = 1;
    dialog.hide_read_only = true;
    dialog.allow_multi_select = true;
    dialog.file_must_exist = true;
    dialog.enable_sizing = true;
    form.open_dialogs = {dialog};
    return form;
}

}  // namespace

const ui::FormLayout& Form1Layout() {
    // A function-local static is built once, on the first call, with its initialisation guarded
    // against concurrent callers; the returned reference stays valid until the program ends.
    static const ui::FormLayout layout = MakeLayout();
    return layout;
}

}  // namespace velmora::form
