/*
 * Computes the relative luminance and contrast ratio of sRGB colours, and lightens an ink toward
 * white step by step until it reads on a dark background.
 */
#include "ui/qt/readable_ink.h"

#include <cmath>

namespace velmora::ui::qt {

namespace {

constexpr double kLeastContrast = 4.5;
constexpr int kMixSteps = 64;

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) {
    return 0.2126 * Linear(c.red) + 0.7152 * Linear(c.green) + 0.0722 * Linear(c.blue);
}

std::uint8_t Mix(std::uint8_t channel, int step) {
    // Each step adds step/64 of the distance to 255, rounded to nearest. For example, channel 0 at
    // step 32 gives (255*32+32)/64 = 128.
    return static_cast<std::uint8_t>(channel +
                                     ((255 - channel) * step + kMixSteps / 2) / kMixSteps);
}

}  // namespace

double ContrastRatio(Color a, Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Color ReadableInk(Color ink, Color background) {
    const Color white{255, 255, 255};
    const Color black{0, 0, 0};
    // A background that contrasts at least as much with black as with white counts as light.
    if (ContrastRatio(background, black) >= ContrastRatio(background, white)) {
        return ink;  // a light background: the colours as designed
    }
    // White reaches at least 4.58:1 on any such background, so the loop always ends in time.
    for (int step = 0; step < kMixSteps; ++step) {
        const Color mixed{Mix(ink.red, step), Mix(ink.green, step), Mix(ink.blue, step)};
        if (ContrastRatio(mixed, background) >= kLeastContrast) {
            return mixed;
        }
    }
    // This is reached only when no mix below full white gets 4.5:1.
    return white;
}

}  // namespace velmora::ui::qt
