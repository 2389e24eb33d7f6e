#pragma once

#include <windows.h>

#include "ui/font.h"

namespace ui::win {

// A GDI font made from a ui::Font (face, pixel height, underline; character set ANSI), owned
// and deleted with the object.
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

}  // namespace ui::win
