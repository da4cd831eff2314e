/*
 * Checks that ApplySettingFlag puts each flag's value in its own field of AppSettings and returns
 * false for an unknown flag.
 */
#include <gtest/gtest.h>

#include "shell/SettingsFlags.h"

namespace {

TEST(SettingsFlagsTest, EachFlagSetsItsSetting) {
    engine::AppSettings s;
    EXPECT_TRUE(shell::ApplySettingFlag("--store-link", "https://store.example/k", s));
    EXPECT_EQ(s.storeLink, "https://store.example/k");
    // The leading space and the double space must not produce empty links: exactly two entries
    // come out, in the order given.
    EXPECT_TRUE(
        shell::ApplySettingFlag("--other-games", " https://a.example  https://b.example", s));
    EXPECT_EQ(s.otherGamesLinks,
              (std::vector<std::string>{"https://a.example", "https://b.example"}));
    EXPECT_TRUE(shell::ApplySettingFlag("--support-address", "me@example.net", s));
    EXPECT_EQ(s.supportAddress, "me@example.net");
    EXPECT_TRUE(shell::ApplySettingFlag("--ad-unit", "unit-1", s));
    EXPECT_EQ(s.adUnitId, "unit-1");
    EXPECT_FALSE(shell::ApplySettingFlag("--colour", "blue", s));
    EXPECT_FALSE(shell::IsSettingFlag("--scene"));
}

}  // namespace
