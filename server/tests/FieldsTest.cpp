/*
 * Pins down the text rules at the server's edge: how form bodies are split and decoded, how single
 * fields are checked, how names are cleaned, and how answers are written. Form text is parsed into
 * a field map, and a reader then checks values from that map and remembers whether one failed. The
 * name and answer tests belong together, because the characters stripped from names are the ones
 * that delimit ranking rows. Most checks are tables of input and expected result, so a new rule
 * usually means a new row.
 */
#include <gtest/gtest.h>

#include "api/AnswerText.h"
#include "api/FieldReader.h"
#include "api/FormFields.h"
#include "api/PlayerName.h"
#include "api/Pseudonym.h"

namespace server {
namespace {

TEST(FormFields, DecodesEscapesAndRefusesMalformedOnes) {
    std::string error;
    // The empty piece between the two ampersands is skipped, while "empty=" still yields a field
    // whose value is empty.
    auto fields = ParseFormFields("name=Rock+Star%21&uid=abc&&empty=", error);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->at("name"), "Rock Star!");
    EXPECT_EQ(fields->at("uid"), "abc");
    EXPECT_EQ(fields->at("empty"), "");

    // An escape needs two hex digits: here one is short, one is not hex and one has nothing after
    // the percent sign. A repeated key fails the whole parse instead of letting one value win.
    for (const char* bad : {"a=%4", "a=%zz", "a=1%", "a=1&a=2"}) {
        EXPECT_FALSE(ParseFormFields(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(FieldReader, NumbersMustBeWholeTextFiniteAndInRange) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // Both bounds are inclusive. The twenty-digit value exceeds even an unsigned 64-bit integer,
    // so overflow has to be refused, not wrapped or clamped.
    const Case ints[] = {{"0", true},
                         {"999", true},
                         {"-1", false},
                         {"1000", false},
                         {"12a", false},
                         {" 5", false},
                         {"5 ", false},
                         {"", false},
                         {"+5", false},
                         {"0x10", false},
                         {"99999999999999999999", false}};
    for (const Case& c : ints) {
        FormFields fields{{"n", c.text}};
        FieldReader reader(fields);
        reader.Int("n", 0, 999);
        EXPECT_EQ(reader.Ok(), c.accepted) << c.text;
    }
    // NaN compares false with both bounds, so a check for "below minimum or above maximum" alone
    // would let it through. 1e3 is 1000 and fits, while 1e400 is beyond a double.
    const Case reals[] = {{"48.25", true},  {"-10000", true}, {"10000.5", false},
                          {"nan", false},   {"inf", false},   {"1e3", true},
                          {"1e400", false}, {"4,5", false},   {"", false}};
    for (const Case& c : reals) {
        FormFields fields{{"x", c.text}};
        FieldReader reader(fields);
        reader.Real("x", -10000, 10000);
        EXPECT_EQ(reader.Ok(), c.accepted) << c.text;
    }
}

TEST(FieldReader, KeepsTheFirstProblemAsTheReason) {
    FormFields fields{{"level", "x"}};
    FieldReader reader(fields);
    // Both fields are bad, so the order of these two calls decides which message is kept.
    reader.Uid("uid");
    reader.Int("level", 1, 9);
    EXPECT_EQ(reader.Error(), "missing uid");
}

TEST(FieldReader, UidIsLettersAndDigits) {
    const std::pair<std::string, bool> cases[] = {
        {"abcDEF0123456789GHIJabcdefghij", true},
        {"", false},
        {"abc def", false},
        {"abc'--", false},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
    };
    for (const auto& [uid, accepted] : cases) {
        FormFields fields{{"uid", uid}};
        FieldReader reader(fields);
        reader.Uid("uid");
        EXPECT_EQ(reader.Ok(), accepted) << uid;
    }
}

TEST(PlayerName, SeparatorsAndControlsGoAndLongNamesAreCut) {
    // DEL is written as a split literal because a hex escape would otherwise swallow the following
    // "d".
    const std::pair<std::string, std::string> cases[] = {
        {"RockStar1", "RockStar1"},
        {"Ro|ck#y", "Rocky"},
        {"a\tb\nc\x7f"
         "d",
         "abcd"},
        {"|#|", "Player"},
        {"", "Player"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        // Characters, not bytes: twenty-two Polish letters keep twenty.
        {"ąąąąąąąąąąąąąąąąąąąąąą", "ąąąąąąąąąąąąąąąąąąąą"},
        {"Zoë \xc2\x85!", "Zoë !"},
    };
    for (const auto& [raw, clean] : cases) EXPECT_EQ(CleanPlayerName(raw), clean) << raw;
    // In order: a byte that never occurs in UTF-8, a sequence cut short, an overlong slash and an
    // encoded surrogate.
    for (const char* bad : {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80"}) {
        EXPECT_FALSE(CleanPlayerName(bad)) << "invalid UTF-8 accepted";
    }
}

// Invisible characters would show in everyone's lists, or turn them around.
TEST(PlayerName, FormatAndSeparatorCharactersGoAndTheNameIsTrimmed) {
    // In the last row the leading spaces go first, the cut at twenty keeps nineteen letters and a
    // space, and that space is then trimmed.
    const std::pair<std::string, std::string> cases[] = {
        {"Ro\u200Bck", "Rock"},              // zero-width space
        {"\uFEFF", "Player"},                // a lone byte-order mark
        {"\u202Eevil\u202C", "evil"},        // right-to-left override and its end
        {"Ann\u2028Bob\u2029", "AnnBob"},    // line and paragraph separators
        {"\u00ADso\u2060ft\u00AD", "soft"},  // soft hyphen, word joiner
        {"Rock\u00A0Star", "Rock Star"},     // no-break space: a plain space
        {"  Ann  ", "Ann"},
        {"\u3000\u2003Ann", "Ann"},
        {"\u2028 \u200B ", "Player"},
        {"Ann   Bob", "Ann   Bob"},
        // The cut counts what stays, and leaves no space at the end.
        {"  abcdefghijklmnopqrs tail", "abcdefghijklmnopqrs"},
    };
    for (const auto& [raw, clean] : cases) EXPECT_EQ(CleanPlayerName(raw), clean) << raw;
}

TEST(Pseudonym, IsTheStartOfTheSaltedDigest) {
    // printf 'krumbel-player:abc123' | sha256sum
    EXPECT_EQ(Pseudonym("abc123"), "f04977dfdfd4ecf9");
    // Sixteen hex digits are the first eight bytes of the digest.
    EXPECT_EQ(Pseudonym("abc123").size(), 16u);
    EXPECT_NE(Pseudonym("abc124"), Pseudonym("abc123"));
}

TEST(AnswerText, TimesAreDigitsWithOnePointAtMost) {
    EXPECT_EQ(TimeText(83), "83");
    EXPECT_EQ(TimeText(48.25), "48.25");
    EXPECT_EQ(TimeText(0), "0");
    // Default stream formatting would give 1e+07 here.
    EXPECT_EQ(TimeText(10'000'000), "10000000");
    EXPECT_EQ(TimeText(0.1), "0.1");
}

TEST(AnswerText, RankingRowsInBothForms) {
    std::vector<RankedRow> rows = {{1, "abc123", "Rocky", 40}, {2, "zzz", "Zed", 48.5}};
    EXPECT_EQ(RankingText(rows, true, true),
              "1|f04977dfdfd4ecf9|Rocky|40#2|" + Pseudonym("zzz") + "|Zed|48.5#");
    // 48.5 becomes 49, which neither truncation nor rounding half to even would give. The last row
    // also ends with "#".
    EXPECT_EQ(RankingText(rows, false, false),
              "f04977dfdfd4ecf9|Rocky|40#" + Pseudonym("zzz") + "|Zed|49#");
    EXPECT_EQ(RankingText({}, true, true), "");
}

}  // namespace
}  // namespace server
