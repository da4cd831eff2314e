#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Byte length of the well-formed character starting at pos, or 0 when the bytes there do not
// form one (a stray continuation byte, a cut-off sequence, a byte that never starts one).
size_t CharLength(std::string_view text, size_t pos);

// Characters, not bytes; each malformed byte counts as one character.
size_t CountCharacters(std::string_view text);

// Removes the last character (one byte when the text ends in a malformed sequence).
void PopBack(std::string& text);

}  // namespace engine::ui::utf8
