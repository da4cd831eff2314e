/*
 * Finds character boundaries in UTF-8 text from the bit patterns of its bytes, without decoding
 * code points. Counting and deleting both rest on CharLength, which takes a length from the lead
 * byte and then tests the bytes that follow. Where it returns 0, both fall back to a single byte,
 * so malformed text can still be counted and erased to the end.
 */
#include "platform/ui/Utf8.h"

namespace engine::ui::utf8 {
namespace {

// Bytes after the lead have the form 10xxxxxx, so masking the top two bits tells them apart from
// ASCII and from lead bytes.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

size_t LengthFromLead(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The range starts at C2 because C0 and C1 could only begin an overlong form of an ASCII
    // character. They drop through to 0, as do continuation bytes and everything above F4.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

size_t CharLength(std::string_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    const size_t length = LengthFromLead(static_cast<unsigned char>(text[pos]));
    // The length test must come before the loop: it keeps text[pos + i] inside the view when the
    // last character is cut off.
    if (length == 0 || pos + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) return 0;
    return length;
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        const size_t length = CharLength(text, pos);
        // A step of at least one byte keeps the loop moving past malformed input: the bytes 61 FF
        // 62 count as three characters.
        pos += length ? length : 1;
    }
    return count;
}

void PopBack(std::string& text) {
    if (text.empty()) return;
    // A character is at most four bytes: look back that far for its lead byte.
    size_t start = text.size() - 1;
    // Stops at the first byte that is not a continuation byte, at the start of the text or four
    // bytes from the end, whichever comes first.
    while (start > 0 && text.size() - start < 4 &&
           IsContinuation(static_cast<unsigned char>(text[start])))
        --start;
    // The whole character goes only if it ends exactly where the text ends. For 61 C3 A9, start is
    // 1 and the length 2 equals 3 - 1, so 61 remains. For C3 A9 80, start is 0 but the length 2 is
    // not 3, so just the stray 80 is removed.
    if (CharLength(text, start) == text.size() - start)
        text.erase(start);
    else
        text.pop_back();
}

}  // namespace engine::ui::utf8
