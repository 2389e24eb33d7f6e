#include "form/error_box.h"

#include "form/path_text.h"
#include "text/ascii_case.h"

namespace velmora::form {

// Narrow texts are UTF-8: a byte of a character beyond ASCII is never "." nor a letter A-Z, and
// such a character's last byte, like the character itself, sorts above ".".

std::string ApplicationTitle(const ui::Platform& platform, const std::string& exe_name) {
    const std::string name = ExtractFileName(platform, exe_name);
    const std::string title = name.substr(0, name.find('.'));
    return title.empty() ? title : title.substr(0, 1) + text::LowerAscii(title.substr(1));
}

std::string ErrorBoxText(const std::string& text) {
    if (text.empty()) {
        return text;
    }
    return static_cast<unsigned char>(text.back()) > '.' ? text + "." : text;
}

void ShowDefaultError(ui::Platform& platform, const std::exception& error) {
    platform.App().ShowErrorBox(ErrorBoxText(error.what()),
                                ApplicationTitle(platform, platform.App().ExeName()));
}

}  // namespace velmora::form
