#pragma once

#include <windows.h>

#include "ui/font.h"

namespace velmora::ui::win {

// A GDI font made from a ui::Font (face, pixel height, underline; character set ANSI), owned
// and deleted with the object. Where the system lacks the face and the font it gives instead
// does not draw Chinese, another Chinese face that the system has is taken.
class GdiFont {
  public:
    explicit GdiFont(const Font& font);
    ~GdiFont();
    GdiFont(const GdiFont&) = delete;
    GdiFont& operator=(const GdiFont&) = delete;

    HFONT Handle() const { return font_; }

  private:
    HFONT font_;
};

}  // namespace velmora::ui::win
