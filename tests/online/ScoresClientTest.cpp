/*
 * Checks how the text rankings of the server are split into rows and validated. Items end at '#'
 * and fields at '|'. A player-centred row brings its own place, while a top-list row gets its
 * place from its position, and the ranking kind decides which number format the value may have.
 * One bad row makes the reader return an empty optional instead of a shortened list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/ScoresClient.h"

namespace {

using online::RankingRow;
using online::RankingValue;

// Flattens the rows so that one comparison covers count, order and fields, as in "4/a1b2/Rock
// Star/83;". The parsed seconds are not included and need their own check.
std::string Rows(const std::vector<RankingRow>& rows) {
    std::string out;
    for (const RankingRow& r : rows)
        out += std::to_string(r.place) + "/" + r.uid + "/" + r.name + "/" + r.value + ";";
    return out;
}

TEST(ScoresClientTest, PlayerCentredRowsKeepTheServersPlacesAndSkipEmptyRows) {
    // The line break after the last '#' forms an item of its own and is skipped as empty.
    const auto rows = online::ReadPlayerCentredRanking("4|a1b2|Rock Star|83#5|me|Player|83.5#\n",
                                                       RankingValue::Time);
    ASSERT_TRUE(rows);
    EXPECT_EQ(Rows(*rows), "4/a1b2/Rock Star/83;5/me/Player/83.5;");
    EXPECT_EQ((*rows)[1].seconds, 83.5);
    EXPECT_EQ(online::ReadPlayerCentredRanking("", RankingValue::Time)->size(), 0u);
    EXPECT_EQ(online::ReadPlayerCentredRanking("##", RankingValue::Time)->size(), 0u);
}

TEST(ScoresClientTest, TopListRowsAreNumberedOverEveryItemEmptyOnesIncluded) {
    // Splitting at '#' gives "", u1, "", u2, "", so u1 is item 2 and u2 is item 4; skipped items
    // still use up a number.
    const auto rows = online::ReadTopListRanking("#u1|Ann|1520##u2|Bob|900#", RankingValue::Score);
    ASSERT_TRUE(rows);
    EXPECT_EQ(Rows(*rows), "2/u1/Ann/1520;4/u2/Bob/900;");
}

TEST(ScoresClientTest, AMalformedRowRefusesTheWholeRanking) {
    struct Case {
        const char* answer;
        RankingValue kind;
        bool centred;
    };
    // In the row with "extra" the first item is valid and the second is not, which still refuses
    // both. The error page contains no '|' and so lacks fields.
    const Case refused[] = {
        {"1|u|n#", RankingValue::Time, true},        // a field missing
        {"x|u|n|12#", RankingValue::Time, true},     // a place that is no number
        {"1|u|n|-12#", RankingValue::Time, true},    // a signed time
        {"1|u|n|1.2.3#", RankingValue::Time, true},  // two decimal points
        {"1|u|n|1e3#", RankingValue::Time, true},    // an exponent
        {"1|u|n|#", RankingValue::Time, true},       // no value
        {"1|u|n|.#", RankingValue::Time, true},      // a point alone
        {"u|n#", RankingValue::Score, false},        // a field missing
        {"u|n|12.5#", RankingValue::Score, false},   // a score with a fraction
        {"u|n|9|extra#u|n|x#", RankingValue::Score, false},
        {"<html>502 Bad Gateway</html>", RankingValue::Time, false},
    };
    for (const Case& c : refused) {
        const auto rows = c.centred ? online::ReadPlayerCentredRanking(c.answer, c.kind)
                                    : online::ReadTopListRanking(c.answer, c.kind);
        EXPECT_FALSE(rows) << c.answer;
    }
    // Fields past the expected ones are not read, and a time may end in a point.
    EXPECT_TRUE(online::ReadTopListRanking("u|n|9|extra#", RankingValue::Score));
    EXPECT_TRUE(online::ReadPlayerCentredRanking("1|u|n|12.#2|v|m|.5#", RankingValue::Time));
}

}  // namespace
