/*
 * Checks how a player is recognised and how a typed name is reduced to what may be saved. A
 * pseudonym is a shortened salted digest of the player's identifier, and IsOwnUid accepts either
 * form for this installation. CleanPlayerName and LeftOutOfName look at a name from opposite
 * sides: one returns what stays, the other the characters that fall out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/PlayerIdentity.h"
#include "platform/core/Sha256.h"
#include "platform/services/PreferencesStore.h"
#include "settings/PlayerPrefsManager.h"

namespace {

class PlayerIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Preferences::SetCurrent(nullptr); }
    void TearDown() override { engine::Preferences::SetCurrent(nullptr); }
};

TEST_F(PlayerIdentityTest, ThePseudonymIsTheStartOfTheSaltedDigest) {
    const std::string uid = "abcdefghij638700000000000000";
    EXPECT_EQ(online::Pseudonym(uid), engine::Sha256Hex("krumbel-player:" + uid).substr(0, 16));
    EXPECT_EQ(online::Pseudonym(uid).size(), 16u);
    EXPECT_NE(online::Pseudonym(uid), online::Pseudonym("abcdefghij638700000000000001"));
}

TEST_F(PlayerIdentityTest, OwnRowsAreKnownByIdentifierOrPseudonym) {
    const std::string uid = PlayerPrefsManager::GetPlayerID();
    EXPECT_TRUE(online::IsOwnUid(uid));
    EXPECT_TRUE(online::IsOwnUid(online::Pseudonym(uid)));
    EXPECT_FALSE(online::IsOwnUid(online::Pseudonym("someone else")));
    EXPECT_FALSE(online::IsOwnUid(""));
    // The start of the raw identifier is as long as a pseudonym, so length alone must not make a
    // match.
    EXPECT_FALSE(online::IsOwnUid(uid.substr(0, 16)));
}

TEST_F(PlayerIdentityTest, ANameKeepsTwentyLettersDigitsAndSpaces) {
    // The second name has 25 letters and is cut to 20. In the fourth, both bytes of one UTF-8
    // character go together.
    const std::pair<const char*, const char*> cases[] = {
        {"Rock-Star_1", "RockStar1"},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
        {"!!!--???", ""},
        {"Zo\xc3\xab K", "Zo K"},
        {"a#b|c\td", "abcd"},
        {"  two  spaces ", "  two  spaces "},
    };
    for (const auto& [typed, saved] : cases)
        EXPECT_EQ(online::CleanPlayerName(typed), saved) << typed;
}

TEST_F(PlayerIdentityTest, TheCharactersLeftOutOfANameAreNamedOnceEach) {
    using Left = std::vector<std::string>;
    // Characters are listed in order of first appearance, so the second hyphen of "Rock-Star_1-"
    // adds nothing. The literal with \xff is split because the following b would otherwise be read
    // as part of the hex escape.
    const std::pair<const char*, Left> cases[] = {
        {"\xc5\x81ukasz 77", {"\xc5\x81"}},  // "Łukasz 77" keeps "ukasz 77"
        {"Rock-Star_1-", {"-", "_"}},
        {"Player 2", {}},
        {"\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd!",
         {"\xd0\x98", "\xd0\xb2", "\xd0\xb0", "\xd0\xbd", "!"}},
        {"a\xff"
         "b",
         {"\xff"}},  // a byte that starts no character
    };
    for (const auto& [typed, left] : cases) EXPECT_EQ(online::LeftOutOfName(typed), left) << typed;
}

}  // namespace
