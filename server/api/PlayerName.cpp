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

// Unicode's format characters (category Cf): invisible, and some of them turn the text around
// them (right-to-left overrides) or join it, so they would show in everyone's lists.
bool IsFormat(std::uint32_t code) {
    static constexpr std::uint32_t kRanges[][2] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
        {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
        {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const auto& [first, last] : kRanges) {
        if (code >= first && code <= last) return true;
    }
    return false;
}

// Line and paragraph separators (Zl, Zp), which break a list's rows.
bool IsLineSeparator(std::uint32_t code) {
    return code == 0x2028 || code == 0x2029;
}

// The other space separators (Zs): they show as a plain space.
bool IsOtherSpace(std::uint32_t code) {
    return code == 0x00A0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) ||
           code == 0x202F || code == 0x205F || code == 0x3000;
}

}  // namespace

std::optional<std::string> CleanPlayerName(std::string_view raw) {
    std::string name;
    std::size_t characters = 0;
    // Spaces are held back until a character follows them, so none leads or trails.
    std::size_t spaces = 0;
    for (std::size_t i = 0; i < raw.size();) {
        std::uint32_t code = 0;
        const std::size_t length = DecodeOne(raw, i, code);
        if (length == 0) return std::nullopt;
        const std::string_view character = raw.substr(i, length);
        i += length;
        if (code == '#' || code == '|' || IsControl(code) || IsFormat(code) ||
            IsLineSeparator(code)) {
            continue;
        }
        if (code == ' ' || IsOtherSpace(code)) {
            if (characters > 0) ++spaces;
            continue;
        }
        if (characters + spaces + 1 > kMaxNameCharacters) continue;
        name.append(spaces, ' ');
        characters += spaces + 1;
        spaces = 0;
        name.append(character);
    }
    if (name.empty()) return std::string("Player");
    return name;
}

}  // namespace server
