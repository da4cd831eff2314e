/*
 * Pins down how server replies are read, as a plain integer or as a JSON list, with an empty
 * result for malformed text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "online/WireFormat.h"

namespace {

TEST(WireFormatTest, APlainNumberIsADecimalIntegerWithWhiteSpaceAround) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"42", 42},
        {"  7\r\n", 7},
        {"\t-3 ", -3},
        {"0", 0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"4.5", std::nullopt},
        {"+5", std::nullopt},
        {"99999999999", std::nullopt},
        {"<html>500</html>", std::nullopt},
    };
    // Trailing text, a fraction, a plus sign or a value too big for int refuses the whole text
    // instead of giving its leading digits.
    for (const auto& [text, number] : cases)
        EXPECT_EQ(online::ReadPlainNumber(text), number) << text;
}

TEST(WireFormatTest, AJsonListIsReadAsTheMemberOfAWrappingObject) {
    const auto list = online::ReadJsonList(R"([{"a":1},{"a":2,"b":"x"}])", "values");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Size(), 2u);
    EXPECT_EQ(list->At(1).GetInt("a"), 2);
    EXPECT_EQ(online::ReadJsonList(" [] \n", "values")->Size(), 0u);
    // Some of these, such as 42 or {}, are valid JSON once wrapped as a member, so the reader must
    // also check that the member is a list.
    for (const char* garbage : {"", "{}", "42", "\"[]\"", "[{]", "<html></html>", "[1,2"})
        EXPECT_FALSE(online::ReadJsonList(garbage, "values")) << garbage;
}

}  // namespace
