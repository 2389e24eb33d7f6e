#pragma once

#include <string>
#include <vector>

#include "ui/font.h"

namespace velmora::ui {

// The description of a form and its components, from which a front end builds the native
// window: what a form file is to a visual designer. Positions and sizes are in pixels, relative
// to the form's client area. Components are named; the form hands them out by name.

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ButtonLayout {
    std::string name;
    Bounds bounds;
    std::string caption;
    std::string hint;  // shown as a tooltip; "\n" separates lines
    int tab_order = 0;
};

struct LabelLayout {
    std::string name;
    Bounds bounds;  // fixed: the label does not size itself to its text
    std::string caption;
    Font font;  // the label's own font
    bool hand_cursor = false;
    // Where the label leads when it is a link: a screen reader announces it as a link named by
    // its caption, with this address as its description. Empty for a plain label.
    std::string link_address;
};

struct ListColumnLayout {
    std::string caption;
    int width = 0;
};

// A report-style list view.
struct ListViewLayout {
    std::string name;
    Bounds bounds;
    std::vector<ListColumnLayout> columns;
    std::string hint;
    std::string accessible_name;  // what a screen reader calls the list
    int tab_order = 0;
    std::string small_images;  // name of the image list whose images the rows show
    bool multi_select = false;
    bool read_only = false;  // captions not editable in place
    bool row_select = false;
    bool flat_scroll_bars = false;
    bool column_click = false;  // headers are buttons
};

struct ImageListLayout {
    std::string name;
    bool share_images = false;  // the images belong to someone else and are never destroyed
};

// The open-picture dialog. The filter is "text|pattern|text|pattern..." pairs; filter_index
// counts from 1.
struct OpenDialogLayout {
    std::string name;
    std::string filter;
    int filter_index = 1;
    bool hide_read_only = false;
    bool allow_multi_select = false;
    bool file_must_exist = false;
    bool enable_sizing = false;
};

// The main window: centred on the desktop, single fixed border, system menu and minimise box,
// no maximise box, button-face background.
struct FormLayout {
    std::string name;
    std::string caption;
    int client_width = 0;
    int client_height = 0;
    Font font;  // the form's font, used by every control without its own
    bool show_hints = false;
    std::vector<ButtonLayout> buttons;
    std::vector<LabelLayout> labels;
    std::vector<ListViewLayout> list_views;
    std::vector<ImageListLayout> image_lists;
    std::vector<OpenDialogLayout> open_dialogs;
};

}  // namespace velmora::ui
