#pragma once

#include <cstdint>
#include <string>

namespace velmora::ui {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Color a, Color b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    friend bool operator!=(Color a, Color b) { return !(a == b); }
};

enum class FontStyle { Plain, Underline };

// A font: face name, height in pixels, colour, style; the character set is always ANSI.
struct Font {
    std::string face;
    int height = 0;
    Color color;
    FontStyle style = FontStyle::Plain;
};

}  // namespace velmora::ui
