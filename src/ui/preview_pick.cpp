#include "ui/preview_pick.h"

#include "text/ascii_case.h"

namespace ui {

bool IsJpegName(const std::string& path) {
    return velmora::text::EndsWithIgnoringAsciiCase(path, ".jpg") ||
           velmora::text::EndsWithIgnoringAsciiCase(path, ".jpeg");
}

bool StartsAsJpeg(const unsigned char* data, std::size_t size) {
    return size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
}

}  // namespace ui
