/*
 * Feeds the answer readers of the boards client with literal server text and checks what they make
 * of it. Elements and board lists are JSON arrays whose members are matched by name, in whatever
 * order they come. An answer that is no such array gives no value at all, which callers can tell
 * apart from the empty list that "[]" gives. The goal reader takes plain text and reports success
 * separately from the number it writes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "online/BoardsClient.h"

namespace {

TEST(BoardsClientTest, ElementsAreReadByNameWithMissingMembersAtDefaultsAndExtrasIgnored) {
    // The second object gives its members in another order with an unknown one among them, and the
    // third is empty, so position in the text cannot decide what a value means.
    const auto elements =
        online::ReadLoadedElements(R"([{"block_id":8,"special_value":12,"posX":4,"posY":-2},)"
                                   R"( {"posY":3.5,"block_id":4,"colour":"red"},)"
                                   R"( {}])");
    ASSERT_TRUE(elements);
    ASSERT_EQ(elements->size(), 3u);
    const online::LoadedElements& fence = (*elements)[0];
    EXPECT_EQ(fence.block_id, 8);
    EXPECT_EQ(fence.special_value, 12);
    EXPECT_EQ(fence.posX, 4);
    EXPECT_EQ(fence.posY, -2);
    const online::LoadedElements& stone = (*elements)[1];
    EXPECT_EQ(stone.block_id, 4);
    EXPECT_EQ(stone.special_value, 0);
    EXPECT_EQ(stone.posX, 0);
    EXPECT_EQ(stone.posY, 3.5f);
    EXPECT_EQ((*elements)[2].block_id, 0);

    EXPECT_EQ(online::ReadLoadedElements("[]")->size(), 0u);
    EXPECT_FALSE(online::ReadLoadedElements(""));
    EXPECT_FALSE(online::ReadLoadedElements("bad bid"));
}

TEST(BoardsClientTest, ABoardIsReadAsALevelNamingTheRecordsLeftOut) {
    const auto read = online::ReadBoardLevel(
        R"([{"block_id":1,"posX":0,"posY":0},{"block_id":13,"posX":1,"posY":0},)"
        R"({"block_id":8,"special_value":12,"posX":4,"posY":-2}])");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level.ElementCount(), 2u);
    EXPECT_EQ(read->level.At({4, -2})->specialValue, 12);
    // Positions count from 1 in the answer as received, so the unusable second object is "record
    // 2" although the level holds only the elements around it.
    EXPECT_EQ(read->skipped, std::vector<std::string>{"record 2: block_id 13 names no element"});
    EXPECT_FALSE(online::ReadBoardLevel("bad bid"));
    EXPECT_TRUE(online::ReadBoardLevel("[]")->level.IsEmpty());
}

TEST(BoardsClientTest, BoardListsReadEveryMemberOfTheBoardRecord) {
    const std::string answer =
        R"([{"id":17,"uid":"3f2a9c0d11e4b7a8","rating":4.5,"diamods_to_complete":9,)"
        R"("creation_date":1766000000,"publish_date":1766500000,"is_alive":1,)"
        R"("finished_count":23,"tested":1,"name":"ignored"},{"id":18}])";
    // Both readers take the same record format, so one answer serves for the two of them.
    for (const auto& read : {online::ReadUserBoards, online::ReadAllBoards}) {
        const auto boards = read(answer);
        ASSERT_TRUE(boards);
        ASSERT_EQ(boards->size(), 2u);
        const online::Values& v = (*boards)[0];
        EXPECT_EQ(v.id, 17);
        EXPECT_EQ(v.uid, "3f2a9c0d11e4b7a8");
        EXPECT_EQ(v.rating, 4.5f);
        // The member name is matched as spelled in the answer, so the field and the JSON text have
        // to change together.
        EXPECT_EQ(v.diamods_to_complete, 9);
        EXPECT_EQ(v.creation_date, 1766000000);
        EXPECT_EQ(v.publish_date, 1766500000);
        EXPECT_EQ(v.is_alive, 1);
        EXPECT_EQ(v.finished_count, 23);
        EXPECT_EQ(v.tested, 1);
        const online::Values& bare = (*boards)[1];
        EXPECT_EQ(bare.id, 18);
        EXPECT_EQ(bare.uid, "");
        EXPECT_EQ(bare.rating, 0);
        EXPECT_EQ(bare.is_alive, 0);
        // The outermost value must be an array; an object that merely contains one is refused.
        EXPECT_FALSE(read("{\"val\":[]}"));
    }
}

TEST(BoardsClientTest, ABlankTargetLeavesTheGoalAndGarbageStopsTheReading) {
    struct Case {
        const char* answer;
        bool read;
        int goal;
    };
    const Case cases[] = {
        {"15", true, 15},  {" 3\n", true, 3}, {"", true, 5},
        {"  \n", true, 5}, {"x", false, 5},   {"1.5", false, 5},
    };
    for (const Case& c : cases) {
        // The goal starts at 5 for each case, so a 5 afterwards shows it was left alone. A blank
        // answer does that and still counts as read, while "1.5" leaves it and reports failure.
        int goal = 5;
        EXPECT_EQ(online::ReadDiamondsToComplete(c.answer, goal), c.read) << c.answer;
        EXPECT_EQ(goal, c.goal) << c.answer;
    }
}

}  // namespace
