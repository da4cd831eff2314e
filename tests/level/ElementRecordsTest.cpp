/*
 * Checks the codec between a level and the flat records of a stored board, in both directions.
 * ToRecords is strict: it gives no records and an error naming the cell if a single element cannot
 * be stored. FromRecords is lenient: it builds a level from what it can use and lists each record
 * it left out with the reason. The classic levels make the full round trip, and hand-made records
 * and elements then probe the limits on either side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/board/ClassicLevels.h"
#include "level/BoardText.h"
#include "level/ElementRecords.h"
#include "support/LevelPrinters.h"

namespace {

using level::Cell;
using level::DecodedRecords;
using level::Element;
using level::Kind;
using level::LoadedElements;

// A classic level less what a stored board cannot hold, with the bounds its elements give.
level::Level StorablePart(const level::Level& classic) {
    // The part is built up from an empty level because erasing from a copy would keep the old
    // bounds: a level's bounds never narrow.
    level::Level out;
    // FromRecords returns a level in this mode, so the part is given the same one before the two
    // are compared as whole levels.
    out.mode = level::PlayMode::Player;
    for (const Element& e : classic.Elements())
        if (level::KindInfo(e.kind).recordId != 0) out.Set(e.cell, e.kind, e.specialValue);
    return out;
}

TEST(ElementRecordsTest, EveryClassicLevelTravelsAsRecordsAndComesBackTheSame) {
    int storable = 0;
    for (const auto& [number, text] : content::ClassicLevelTexts()) {
        SCOPED_TRACE("level " + std::to_string(number));
        std::string error;
        const auto classic = level::ReadBoardText(text, "classic.board", error);
        ASSERT_TRUE(classic) << error;
        const level::Level part = StorablePart(*classic);
        if (part.ElementCount() != classic->ElementCount()) {
            // Lava and static diamonds exist in board files only: the codec names the first.
            EXPECT_FALSE(level::ToRecords(*classic, error));
            EXPECT_NE(error.find("a stored board cannot hold"), std::string::npos) << error;
        }
        const auto records = level::ToRecords(part, error);
        ASSERT_TRUE(records) << error;
        ASSERT_EQ(records->size(), part.ElementCount());
        // Records keep the order of the elements, so index i names the same element in both lists.
        for (size_t i = 0; i < records->size(); ++i) {
            const Element& e = part.Elements()[i];
            EXPECT_EQ((*records)[i].block_id, level::KindInfo(e.kind).recordId);
            EXPECT_EQ((*records)[i].posX, float(e.cell.x));
            EXPECT_EQ((*records)[i].posY, float(e.cell.y));
        }
        const DecodedRecords back = level::FromRecords(*records);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(back.skipped.empty()) << back.skipped.front();
        EXPECT_EQ(back.level, part);
        // Only a level that lost nothing in StorablePart can be compared with the classic level
        // itself.
        if (part.ElementCount() == classic->ElementCount()) {
            EXPECT_EQ(back.level.Elements(), classic->Elements()) << "in the same order";
            ++storable;
        }
    }
    // Guards against a run in which nearly every level was cut down and the full comparison above
    // hardly took place.
    EXPECT_GT(storable, 20);
}

TEST(ElementRecordsTest, RecordsALevelCannotHoldAreSkippedAndNamed) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The members are block_id, special_value, posX and posY. Messages count records from 1, so
    // "record 4" is records[3].
    const std::vector<LoadedElements> records = {
        {1, 0, 0, 0},            // 1: the player
        {8, 12, 4, -2},          // 2: a fence opening at 12
        {8, 0, 5, -2},           // 3: a fence of its own count
        {13, 0, 1, 0},           // 4
        {0, 0, 2, 0},            // 5
        {-4, 0, 2, 0},           // 6
        {2, 0, 2.5f, 0},         // 7
        {2, 0, 3, nan},          // 8
        {2, 0, 10001, 0},        // 9
        {2, 0, 0, -10001},       // 10
        {8, -1, 6, 0},           // 11: none given, as 0
        {8, 1000, 7, 0},         // 12: more than a save sends, still a count
        {4, 0, 4, -2},           // 13: the fence's cell
        {1, 0, 9, 9},            // 14: a second player
        {9, 0, 8, 8},            // 15: the gate
        {9, 0, 7, 7},            // 16: a second gate
        {3, 77, 10000, -10000},  // 17: soil's special value means nothing
    };
    const DecodedRecords d = level::FromRecords(records);
    // Ten of the seventeen records are left out and seven are kept. Where two records claim one
    // cell, or two name a player or a gate, the earlier one stays and the message points back to
    // it.
    const std::vector<std::string> expected = {
        "record 4: block_id 13 names no element",
        "record 5: block_id 0 names no element",
        "record 6: block_id -4 names no element",
        "record 7: posX 2.5 is no whole cell",
        "record 8: posY nan is no whole cell",
        "record 9: posX 10001 lies beyond 10000 cells",
        "record 10: posY -10001 lies beyond 10000 cells",
        "record 13: cell 4 -2 already holds a Fence (record 2)",
        "record 14: a second Player (the first is record 1)",
        "record 16: a second Gate (the first is record 15)",
    };
    EXPECT_EQ(d.skipped, expected);
    // Special values are normalised on reading: a fence given 0 or -1 gets the default count, 1000
    // is kept as it is, and the 77 on the soil becomes 0.
    const std::vector<Element> kept = {{Kind::Player, {0, 0}, 0},
                                       {Kind::Fence, {4, -2}, 12},
                                       {Kind::Fence, {5, -2}, level::kFenceDefaultCount},
                                       {Kind::Fence, {6, 0}, level::kFenceDefaultCount},
                                       {Kind::Fence, {7, 0}, 1000},
                                       {Kind::Gate, {8, 8}, 0},
                                       {Kind::Grass, {10000, -10000}, 0}};
    EXPECT_EQ(d.level.Elements(), kept);
    EXPECT_EQ(d.level.mode, level::PlayMode::Player);
    EXPECT_TRUE(level::FromRecords({}).level.IsEmpty());
}

TEST(ElementRecordsTest, ALevelIsStoredOnlyWhenNothingOfItIsLost) {
    struct Case {
        Element element;
        const char* expected;
    };
    // The writer is narrower than the reader: a fence count of 1000 is read from a record without
    // complaint but refused when a level is stored.
    const Case cases[] = {
        {{Kind::Lava, {1, 2}, 0}, "cell 1 2: a stored board cannot hold Lava"},
        {{Kind::DiamondStatic, {0, 0}, 0}, "cell 0 0: a stored board cannot hold DiamondStatic"},
        {{Kind::Skull, {0, 0}, 0}, "cell 0 0: a stored board cannot hold Skull"},
        {{Kind::Brick, {10001, 0}, 0}, "cell 10001 0: posX 10001 lies beyond 10000 cells"},
        {{Kind::Fence, {0, 0}, 1000},
         "cell 0 0: a stored fence opens at 1 to 999 diamonds, not 1000 (a stored 0 stands for 1)"},
        {{Kind::Fence, {3, 3}, 0},
         "cell 3 3: a stored fence opens at 1 to 999 diamonds, not 0 (a stored 0 stands for 1)"},
    };
    for (const Case& c : cases) {
        level::Level l;
        // This brick can be stored and lies on a cell no case uses, so the error has to pick out
        // the offending element instead of the first one in the list.
        l.Set({0, 1}, Kind::Brick);
        // The level itself takes a brick at column 10001; the limit of 10000 cells belongs to the
        // records, so the refusal comes from ToRecords.
        l.Set(c.element.cell, c.element.kind, c.element.specialValue);
        std::string error;
        EXPECT_FALSE(level::ToRecords(l, error));
        EXPECT_EQ(error, c.expected);
    }
    // A fence sends its count; a fence of its own count sends that count, as the fence object
    // it becomes reports it.
    level::Level l;
    l.Set({4, -2}, Kind::Fence, 12);
    l.Set({0, 0}, Kind::Fence);
    // Both coordinates lie exactly on the limit of 10000, which still counts as inside.
    l.Set({-10000, 10000}, Kind::Motyl);
    std::string error;
    const auto records = level::ToRecords(l, error);
    ASSERT_TRUE(records) << error;
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0].special_value, 12);
    EXPECT_EQ((*records)[1].special_value, level::kFenceDefaultCount);
    EXPECT_EQ((*records)[2].block_id, 12);
    EXPECT_EQ((*records)[2].special_value, 0);
    EXPECT_TRUE(level::SendsSpecialValue(8));
    for (int id : {0, 1, 7, 9, 12, 13}) EXPECT_FALSE(level::SendsSpecialValue(id)) << id;
}

}  // namespace
