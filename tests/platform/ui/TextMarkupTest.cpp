/*
 * Checks how ParseMarkup splits a string into runs of text with a bold flag. The table covers
 * nested, unclosed and empty bold tags, and markup that has to come through as literal text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextMarkup.h"

using engine::ui::ParseMarkup;
using engine::ui::TextRun;
using Runs = std::vector<TextRun>;

namespace {

// Neighbouring text of one face ends up in one run, as "xy" shows. Nested tags are counted: in
// "<b>a<b>b</b>c</b>d" the first close leaves "c" bold.
TEST(TextMarkupTest, ParsesBoldRuns) {
    const struct {
        std::string markup;
        Runs runs;
    } cases[] = {
        {"", {}},
        {"plain", {{"plain", false}}},
        {"<b>all</b>", {{"all", true}}},
        {"a <b>bold</b> word", {{"a ", false}, {"bold", true}, {" word", false}}},
        {"<b>open to the end", {{"open to the end", true}}},
        {"x<b></b>y", {{"xy", false}}},
        {"<b>a<b>b</b>c</b>d", {{"abc", true}, {"d", false}}},
        {"stray</b> close", {{"stray</b> close", false}}},
        {"<i>other</i> tags", {{"<i>other</i> tags", false}}},
        {"<B>upper</B>", {{"<B>upper</B>", false}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", false}}},
        {"a < b > c", {{"a < b > c", false}}},
        {"cut <b", {{"cut <b", false}}},
        {"<b>Żółć</b>\nЖ", {{"Żółć", true}, {"\nЖ", false}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseMarkup(c.markup), c.runs) << c.markup;
}

}  // namespace
