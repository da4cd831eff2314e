/*
 * Checks how marked-up text is broken into lines of a given pixel width. Text goes through
 * ParseMarkup and then LayoutText, which takes the measuring function as an argument, so widths
 * are plain arithmetic rather than font metrics. Texts flattens lines to strings where only the
 * breaks matter; other checks read segments, offsets and widths directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

using engine::ui::LayoutText;
using engine::ui::ParseMarkup;
using engine::ui::TextLine;
using Lines = std::vector<std::string>;

namespace {

// Ten pixels a character, so a 100 px line holds ten.
float Measure(const std::string& text, bool) {
    // Counting bytes would break the Polish case: "żółw żółw" is 9 characters, 90 px, but 15
    // bytes.
    return 10.f * float(engine::ui::utf8::CountCharacters(text));
}

Lines Texts(const std::vector<TextLine>& lines) {
    Lines out;
    for (const TextLine& line : lines) {
        std::string text;
        for (const auto& segment : line.segments) text += segment.text;
        out.push_back(text);
    }
    return out;
}

TEST(TextLayoutTest, WrapsAtWordsAndLineBreaks) {
    const struct {
        std::string text;
        bool wrap;
        Lines lines;
    } cases[] = {
        {"", true, {""}},
        {"short", true, {"short"}},
        {"hello world", true, {"hello", "world"}},
        {"one two three", true, {"one two", "three"}},
        {"exactly 10", true, {"exactly 10"}},
        {"a\nb", true, {"a", "b"}},
        {"a\n\nb", true, {"a", "", "b"}},
        {"a\r\nb", true, {"a", "b"}},
        {"  indented", true, {"  indented"}},
        {"aaaa     bbbbbb", true, {"aaaa", "bbbbbb"}},
        {"abcdefghijklmnopqrstuvwxy", true, {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"hi abcdefghijklmno", true, {"hi", "abcdefghij", "klmno"}},
        {"żółw żółw żółw", true, {"żółw żółw", "żółw"}},
        {"one two three four", false, {"one two three four"}},
        {"no wrap\nstill breaks", false, {"no wrap", "still breaks"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Texts(LayoutText(ParseMarkup(c.text), 100, c.wrap, Measure)), c.lines) << c.text;
}

TEST(TextLayoutTest, TrailingSpacesTakeNoRoom) {
    // The word is 8 characters, 80 px. With its three spaces it would be 110 px and overflow the
    // line.
    const auto lines = LayoutText(ParseMarkup("trailing   "), 100, true, Measure);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].width, 80);
}

TEST(TextLayoutTest, WordSpanningTwoFacesStaysWholeAndKeepsItsFaces) {
    // "Bolder" is exactly 60 px, so it fits only if the face change inside it is not a break
    // point.
    const auto lines = LayoutText(ParseMarkup("<b>Bold</b>er text"), 60, true, Measure);
    ASSERT_EQ(Texts(lines), (Lines{"Bolder", "text"}));
    ASSERT_EQ(lines[0].segments.size(), 2u);
    EXPECT_EQ(lines[0].segments[0].text, "Bold");
    EXPECT_TRUE(lines[0].segments[0].bold);
    EXPECT_EQ(lines[0].segments[1].text, "er");
    EXPECT_FALSE(lines[0].segments[1].bold);
    EXPECT_FLOAT_EQ(lines[0].segments[1].x, 40);
}

TEST(TextLayoutTest, BoldFaceWidthDecidesTheBreak) {
    const auto wideBold = [](const std::string& text, bool bold) {
        return (bold ? 20.f : 10.f) * float(text.size());
    };
    // The space is outside the tag, so the line would need 20 + 10 + 40 = 70 px. All plain it
    // needs 50.
    EXPECT_EQ(Texts(LayoutText(ParseMarkup("ab <b>cd</b>"), 60, true, wideBold)),
              (Lines{"ab", "cd"}));
    EXPECT_EQ(Texts(LayoutText(ParseMarkup("ab cd"), 60, true, wideBold)), (Lines{"ab cd"}));
}

}  // namespace
