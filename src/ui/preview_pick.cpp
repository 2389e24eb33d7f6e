/*
 * Reads the first two bytes as one big-endian 16-bit value and compares it with the start-of-image
 * marker; data under two bytes never matches.
 */
#include "ui/preview_pick.h"

#include "engine/jpeg_markers.h"

namespace velmora::ui {

bool StartsAsJpeg(const unsigned char* data, std::size_t size) {
    return size >= 2 && (data[0] << 8 | data[1]) == engine::M_SOI;
}

}  // namespace velmora::ui
