/*
 * Checks the table of element kinds against the lookups over it: an entry must be found again by
 * its kind, template path, object name and, where it has them, board character and record id. The
 * first test walks the whole table and then the range of record ids; the second feeds the lookups
 * values that belong to no entry. A failed lookup by id, character or name gives a null pointer,
 * while KindInfo still returns an entry, one with an empty template path.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "level/ElementKinds.h"

namespace {

using level::Kind;

TEST(ElementKindsTest, RecordIdsOneToTwelveAndBoardCharactersNameOneKindEach) {
    std::set<char> chars;
    std::set<int> storageIds;
    for (const level::ElementKind& kind : level::AllKinds()) {
        SCOPED_TRACE(std::string(kind.objectName));
        EXPECT_EQ(kind.templatePath, "Prefabs/" + std::string(kind.objectName));
        // Comparing addresses proves that a lookup returns the table's own entry and not a copy or
        // another entry that looks alike.
        EXPECT_EQ(&level::KindInfo(kind.kind), &kind);
        EXPECT_TRUE(storageIds.insert(kind.StorageId()).second);
        EXPECT_EQ(level::ByTemplate(kind.templatePath), &kind);
        EXPECT_EQ(level::ByName(kind.objectName), &kind);
        // Zero means the kind has no board character, so such kinds are left out of the uniqueness
        // check.
        if (kind.boardChar) {
            EXPECT_TRUE(chars.insert(kind.boardChar).second) << kind.boardChar;
            EXPECT_EQ(level::ByBoardChar(kind.boardChar), &kind);
        }
        // A stored kind keeps its record id as its storage id.
        if (kind.recordId) {
            EXPECT_EQ(kind.StorageId(), kind.recordId);
        }
    }
    for (int id = level::kFirstRecordId; id <= level::kLastRecordId; ++id) {
        const level::ElementKind* kind = level::ByRecordId(id);
        ASSERT_NE(kind, nullptr) << id;
        EXPECT_EQ(kind->recordId, id);
        EXPECT_TRUE(kind->StandsOnBoard());
    }
    EXPECT_EQ(level::ByRecordId(7)->objectName, "Magic Wall");
    EXPECT_EQ(level::ByRecordId(8)->kind, Kind::Fence);
    EXPECT_EQ(level::ByRecordId(12)->objectName, "Motyl");
    EXPECT_EQ(level::ByBoardChar('$')->tag, "Gem");
    EXPECT_EQ(level::ByBoardChar('K')->tag, "Enemy");
    for (Kind neverStored : {Kind::DiamondStatic, Kind::Skull, Kind::Lava, Kind::Explosion})
        EXPECT_EQ(level::KindInfo(neverStored).recordId, 0);
    EXPECT_FALSE(level::KindInfo(Kind::Explosion).StandsOnBoard());
    EXPECT_FALSE(level::KindInfo(Kind::Sparkle).StandsOnBoard());
}

TEST(ElementKindsTest, IdsOutsideTheTableNameNothing) {
    for (int id : {0, -1, 13, 16, 99, INT_MAX, INT_MIN})
        EXPECT_EQ(level::ByRecordId(id), nullptr) << id;
    // Where char is signed, 0xC3 is a negative value, so the lookup must cope with characters
    // below zero.
    for (char c : {' ', '_', 'X', '\0', '\n', char(0xC3)})
        EXPECT_EQ(level::ByBoardChar(c), nullptr) << int(c);
    EXPECT_EQ(level::ByTemplate("Prefabs/Stoen"), nullptr);
    EXPECT_EQ(level::ByName("MagicWall"), nullptr) << "the object name has a space";
    EXPECT_TRUE(level::KindInfo(Kind::None).templatePath.empty());
    EXPECT_TRUE(level::KindInfo(Kind(200)).templatePath.empty());
    EXPECT_FALSE(level::KindInfo(Kind(200)).StandsOnBoard());
}

}  // namespace
