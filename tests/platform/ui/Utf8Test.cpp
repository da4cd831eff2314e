#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Utf8.h"

namespace utf8 = engine::ui::utf8;

namespace {

TEST(Utf8Test, CountsCharactersNotBytes) {
    const struct {
        std::string text;
        size_t characters;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"żółw", 4},              // two-byte letters
        {"Жук", 3},               // Cyrillic
        {"€5", 2},                // three bytes
        {"\xF0\x9F\x92\x8E", 1},  // four bytes
        {"a\x80z", 3},            // a stray continuation byte counts alone
        {"\xC5", 1},              // cut-off sequence
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::CountCharacters(c.text), c.characters) << c.text;
}

TEST(Utf8Test, PopBackRemovesOneWholeCharacter) {
    const struct {
        std::string before, after;
    } cases[] = {
        {"", ""},
        {"ab", "a"},
        {"aż", "a"},
        {"ЖЖ", "Ж"},
        {"x€", "x"},
        {"x\xF0\x9F\x92\x8E", "x"},
        {"ab\x80", "ab"},  // malformed tail: one byte only
        {"a\x80\x80\x80\x80", "a\x80\x80\x80"},
    };
    for (const auto& c : cases) {
        std::string text = c.before;
        utf8::PopBack(text);
        EXPECT_EQ(text, c.after) << c.before;
    }
}

TEST(Utf8Test, CharLengthRejectsMalformedSequences) {
    EXPECT_EQ(utf8::CharLength("ż", 0), 2u);
    EXPECT_EQ(utf8::CharLength("ż", 1), 0u);         // inside a character
    EXPECT_EQ(utf8::CharLength("\xC5z", 0), 0u);     // lead without its continuation
    EXPECT_EQ(utf8::CharLength("\xC0\x80", 0), 0u);  // overlong lead byte
    EXPECT_EQ(utf8::CharLength("a", 1), 0u);         // past the end
}

}  // namespace
