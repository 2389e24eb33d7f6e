#pragma once

#include <QColor>
#include <QFont>

#include "ui/font.h"

namespace velmora::ui::qt {

// The font for a layout font: its face where the system has it, else a CJK face that the set-up
// installs, so that every Chinese text has its glyphs; the height in pixels.
QFont ToQFont(const Font& font);
QColor ToQColor(Color color);

}  // namespace velmora::ui::qt
