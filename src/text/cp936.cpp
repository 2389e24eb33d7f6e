#include "text/cp936.h"

#include <array>
#include <memory>

#include "text/cp936_table.h"

namespace velmora::text {

namespace {

using Codes = std::array<std::uint16_t, 0x10000>;

// The table turned round, made on first use: the code of every character of the Basic
// Multilingual Plane, where the code page has no character beyond it.
std::unique_ptr<Codes> MakeCodes() {
    auto codes = std::make_unique<Codes>();
    codes->fill(0);
    for (char16_t ascii = 0; ascii < 0x80; ++ascii) {
        (*codes)[ascii] = ascii;
    }
    for (const cp936::SingleByte& single : cp936::kSingleBytes) {
        (*codes)[single.character] = single.byte;
    }
    for (int lead = 0; lead < cp936::kLeadCount; ++lead) {
        int trail = 0x40;
        for (int index = 0; index < cp936::kTrailCount; ++index, ++trail) {
            if (trail == 0x7F) {
                ++trail;
            }
            (*codes)[cp936::kCells[lead][index]] =
                static_cast<std::uint16_t>((0x81 + lead) << 8 | trail);
        }
    }
    return codes;
}

}  // namespace

std::uint16_t Cp936Code(char32_t character) {
    static const std::unique_ptr<Codes> codes = MakeCodes();
    return character < codes->size() ? (*codes)[character] : 0;
}

}  // namespace velmora::text
