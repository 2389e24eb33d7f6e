#include "ui/jpeg_name.h"

#include "text/ascii_case.h"

namespace ui {

bool IsJpegName(const std::string& path) {
    return velmora::text::EndsWithIgnoringAsciiCase(path, ".jpg") ||
           velmora::text::EndsWithIgnoringAsciiCase(path, ".jpeg");
}

}  // namespace ui
