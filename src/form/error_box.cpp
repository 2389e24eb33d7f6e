#include "form/error_box.h"

#include <algorithm>

#include "form/ansi_text.h"

std::string ApplicationTitle(const ui::Platform& platform, const std::string& exe_name) {
    std::string title = ExtractFileName(platform, exe_name);
    std::size_t pos = 0;
    std::size_t end = title.size();
    bool first = true;
    while (pos < end) {
        const std::size_t length = std::max<std::size_t>(1, platform.CharLength(title, pos));
        if (length == 1 && title[pos] == '.') {
            end = pos;
            break;
        }
        if (!first && length == 1 && title[pos] >= 'A' && title[pos] <= 'Z') {
            title[pos] = static_cast<char>(title[pos] - 'A' + 'a');
        }
        first = false;
        pos += length;
    }
    return title.substr(0, end);
}

std::string ErrorBoxText(const ui::Platform& platform, const std::string& text) {
    if (text.empty()) {
        return text;
    }
    const auto last = static_cast<unsigned char>(text[LastCharStart(platform, text)]);
    return last > '.' ? text + "." : text;
}

void ShowDefaultError(ui::Platform& platform, const std::exception& error) {
    platform.App().ShowErrorBox(ErrorBoxText(platform, error.what()),
                                ApplicationTitle(platform, platform.App().ExeName()));
}
