#include <gtest/gtest.h>

#include <string>

#include "platform/services/Json.h"

namespace {

using engine::JsonValue;

TEST(JsonTest, ReadsMembersByNameIgnoringExtraOnes) {
    const auto v = JsonValue::Parse(
        R"({"block_id": 8, "special_value": 12, "posX": 4, "posY": -2.5, "extra": [1, 2]})");
    ASSERT_TRUE(v && v->IsObject());
    EXPECT_EQ(v->GetInt("block_id"), 8);
    EXPECT_EQ(v->GetInt("special_value"), 12);
    EXPECT_EQ(v->GetFloat("posX"), 4.0f);
    EXPECT_EQ(v->GetFloat("posY"), -2.5f);
    EXPECT_TRUE(v->Has("extra"));
    EXPECT_EQ(v->Size(), 5u);
}

TEST(JsonTest, MissingMembersGiveTheDefaults) {
    const auto v = JsonValue::Parse(R"({"id": 3})");
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->Has("uid"));
    EXPECT_EQ(v->GetString("uid"), "");
    EXPECT_EQ(v->GetInt("tested"), 0);
    EXPECT_EQ(v->GetFloat("rating"), 0.0f);
    EXPECT_EQ(v->GetInt("tested", -1), -1);
    EXPECT_FALSE(v->Get("uid").IsString());
}

enum class Reader { String, Int, Float };

struct WrongTypeCase {
    const char* member;
    Reader reader;
};

class JsonWrongTypeTest : public ::testing::TestWithParam<WrongTypeCase> {};

// Each member holds a value of the wrong kind for the reader used on it.
TEST_P(JsonWrongTypeTest, WrongTypesGiveTheDefaults) {
    const auto v = JsonValue::Parse(
        R"({"number": 5, "text": "5", "flag": true, "nothing": null, "list": [1],
            "object": {"a": 1}, "fraction": 2.5, "huge": 10000000000})");
    ASSERT_TRUE(v);
    const std::string member = GetParam().member;
    switch (GetParam().reader) {
        case Reader::String:
            EXPECT_EQ(v->GetString(member, "d"), "d");
            break;
        case Reader::Int:
            EXPECT_EQ(v->GetInt(member, -7), -7);
            break;
        case Reader::Float:
            EXPECT_EQ(v->GetFloat(member, -7.0f), -7.0f);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Members, JsonWrongTypeTest,
    ::testing::Values(WrongTypeCase{"number", Reader::String},
                      WrongTypeCase{"flag", Reader::String},
                      WrongTypeCase{"nothing", Reader::String},
                      WrongTypeCase{"list", Reader::String}, WrongTypeCase{"text", Reader::Int},
                      WrongTypeCase{"flag", Reader::Int}, WrongTypeCase{"nothing", Reader::Int},
                      WrongTypeCase{"object", Reader::Int}, WrongTypeCase{"fraction", Reader::Int},
                      WrongTypeCase{"huge", Reader::Int}, WrongTypeCase{"text", Reader::Float},
                      WrongTypeCase{"flag", Reader::Float}, WrongTypeCase{"list", Reader::Float}));

TEST(JsonTest, NumbersConvertWhereTheValueFits) {
    const auto v =
        JsonValue::Parse(R"({"whole": 12.0, "negative": -1, "big": 2147483647, "int": 7})");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->GetInt("whole"), 12);
    EXPECT_EQ(v->GetInt("negative"), -1);
    EXPECT_EQ(v->GetInt("big"), 2147483647);
    EXPECT_EQ(v->GetFloat("int"), 7.0f);
}

TEST(JsonTest, WalksArraysInOrder) {
    const auto v = JsonValue::Parse(
        R"({"loadedElements": [{"block_id": 1}, {"block_id": 4}, {"block_id": 9}]})");
    ASSERT_TRUE(v);
    const JsonValue list = v->Get("loadedElements");
    ASSERT_TRUE(list.IsArray());
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.At(0).GetInt("block_id"), 1);
    EXPECT_EQ(list.At(1).GetInt("block_id"), 4);
    EXPECT_EQ(list.At(2).GetInt("block_id"), 9);
    EXPECT_FALSE(list.At(3).IsObject());
    EXPECT_EQ(list.At(3).GetInt("block_id", -1), -1);
}

TEST(JsonTest, AnEmptyArrayHasNoElements) {
    const auto v = JsonValue::Parse(R"({"val": []})");
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->Get("val").IsArray());
    EXPECT_EQ(v->Get("val").Size(), 0u);
}

TEST(JsonTest, AViewOutlivesTheValueItCameFrom) {
    JsonValue inner;
    {
        const auto v = JsonValue::Parse(R"({"a": {"b": [10, 20]}})");
        ASSERT_TRUE(v);
        inner = v->Get("a").Get("b");
    }
    EXPECT_EQ(inner.At(1).AsInt(), 20);
}

TEST(JsonTest, ReadsUtf8Texts) {
    const auto v = JsonValue::Parse(R"({"name": "Gżegżółka \u0416\u0443\u043a"})");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->GetString("name"), "Gżegżółka Жук");
}

class JsonGarbageTest : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonGarbageTest, GarbageGivesNothing) {
    EXPECT_FALSE(JsonValue::Parse(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonGarbageTest,
                         ::testing::Values("", "   ", "{", "{\"a\":}", "[1, 2", "{\"a\": 1} x",
                                           "<html>502 Bad Gateway</html>", "{'a': 1}",
                                           "\"\xC3\x28\"", std::string(100000, '[')));

TEST(JsonTest, DeepNestingNeitherCrashesNorFails) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const auto v = JsonValue::Parse(deep);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Size(), 1u);
}

TEST(JsonTest, QuotesTextAsAJsonString) {
    EXPECT_EQ(engine::JsonQuote("plain"), "\"plain\"");
    EXPECT_EQ(engine::JsonQuote("a\"b\\c\nd"), R"("a\"b\\c\nd")");
    EXPECT_EQ(engine::JsonQuote("Łódź"), "\"Łódź\"");
    // Invalid UTF-8 is replaced rather than failing.
    EXPECT_EQ(engine::JsonQuote("x\xFFy"), "\"x\xEF\xBF\xBDy\"");
    const auto back = JsonValue::Parse("{\"k\": " + engine::JsonQuote("tab\there") + "}");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetString("k"), "tab\there");
}

}  // namespace
