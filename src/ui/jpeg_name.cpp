/*
 * Tells whether a path ends in ".jpg" or ".jpeg", comparing the suffix's ASCII letters in any
 * case.
 */
#include "ui/jpeg_name.h"

#include "text/ascii_case.h"

namespace velmora::ui {

bool IsJpegName(const std::string& path) {
    return text::EndsWithIgnoringAsciiCase(path, ".jpg") ||
           text::EndsWithIgnoringAsciiCase(path, ".jpeg");
}

}  // namespace velmora::ui
