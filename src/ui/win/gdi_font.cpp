#include "ui/win/gdi_font.h"

#include <stdexcept>

#include "ui/win/wide_text.h"

namespace ui::win {

GdiFont::GdiFont(const Font& font)
    // A negative height asks for the character height in pixels, as a form designer gives it.
    : font_(::CreateFontW(-font.height, 0, 0, 0, FW_NORMAL, FALSE,
                          font.style == FontStyle::Underline ? TRUE : FALSE, FALSE, ANSI_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, Widen(font.face).c_str())) {
    if (font_ == nullptr) {
        throw std::runtime_error("CreateFont failed for " + font.face);
    }
}

GdiFont::~GdiFont() {
    ::DeleteObject(font_);
}

}  // namespace ui::win
