/*
 * Turns the raw bytes of a submitted name into text that can be shown. CleanPlayerName walks the
 * input one UTF-8 sequence at a time: DecodeOne supplies the code point to judge and the byte
 * count to advance by, and IsControl filters what must not be kept. Accepted sequences are copied
 * byte for byte, so nothing is re-encoded.
 */
#include "api/PlayerName.h"

#include <cstdint>

namespace server {
namespace {

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is malformed,
// overlong or a surrogate.
std::size_t DecodeOne(std::string_view text, std::size_t i, std::uint32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text stops here, before byte(k) could read past it.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        // For the bytes C3 A9, 3 shifted by 6 is 192, and 41 from the second byte makes 233.
        code = (code << 6) | (byte(k) & 0x3F);
    }
    // C0 AF would give 0x2F, below its min of 0x80, so it is refused.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsControl(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

std::optional<std::string> CleanPlayerName(std::string_view raw) {
    std::string name;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < raw.size();) {
        std::uint32_t code = 0;
        const std::size_t length = DecodeOne(raw, i, code);
        if (length == 0) return std::nullopt;
        // The length limit skips characters instead of ending the loop, so malformed bytes after
        // the twentieth character still fail the name.
        if (code != '#' && code != '|' && !IsControl(code) && characters < kMaxNameCharacters) {
            name.append(raw.substr(i, length));
            ++characters;
        }
        i += length;
    }
    if (name.empty()) return std::string("Player");
    return name;
}

}  // namespace server
