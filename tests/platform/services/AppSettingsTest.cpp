/*
 * Writes small settings files to the temporary folder and checks which values LoadAppSettings sets
 * and which message it returns. An empty message means success, and a missing file counts as
 * success too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/AppSettings.h"

namespace {

std::string WriteTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / name;
    // The stream is a temporary, so it is written out and closed at the end of this statement,
    // before the path is read. A file left by an earlier run is overwritten.
    std::ofstream(path) << text;
    return path.string();
}

TEST(AppSettingsTest, ReadsEveryKeyAndIgnoresCommentsAndSections) {
    // A # after a value starts a comment too, and the spaces around names and values are dropped.
    // The two links in other_games are split at the space into a list.
    const std::string path = WriteTemp("krumbel-settings-good.ini",
                                       "# a comment\n"
                                       "[krumbel]\n"
                                       "server_url = https://games.example.net/krumbel/\n"
                                       "store_link=https://store.example.net/krumbel  # ours\n"
                                       "other_games = https://a.example https://b.example\n"
                                       "support_address = help@example.net\n"
                                       "ad_unit_id = unit-7\n");
    engine::AppSettings s;
    EXPECT_EQ(engine::LoadAppSettings(path, s), "");
    EXPECT_EQ(s.serverUrl, "https://games.example.net/krumbel/");
    EXPECT_EQ(s.storeLink, "https://store.example.net/krumbel");
    EXPECT_EQ(s.otherGamesLinks,
              (std::vector<std::string>{"https://a.example", "https://b.example"}));
    EXPECT_EQ(s.supportAddress, "help@example.net");
    EXPECT_EQ(s.adUnitId, "unit-7");
}

TEST(AppSettingsTest, AMissingFileChangesNothing) {
    engine::AppSettings s;
    const engine::AppSettings defaults;
    EXPECT_EQ(engine::LoadAppSettings("/nonexistent/krumbel/settings.ini", s), "");
    EXPECT_EQ(s.serverUrl, "");
    EXPECT_EQ(s.storeLink, defaults.storeLink);
}

TEST(AppSettingsTest, ABadLineIsNamedAndTheGoodLinesStillApply) {
    const std::string path = WriteTemp("krumbel-settings-bad.ini",
                                       "server_url = http://127.0.0.1:9000/\n"
                                       "colour = blue\n"
                                       "just words\n"
                                       "ad_unit_id = u\n");
    engine::AppSettings s;
    EXPECT_EQ(engine::LoadAppSettings(path, s), path + ":2: unknown setting \"colour\"");
    EXPECT_EQ(s.serverUrl, "http://127.0.0.1:9000/");
    EXPECT_EQ(s.adUnitId, "u");
}

TEST(AppSettingsTest, AFolderIsNotASettingsFile) {
    // A path that exists but is no file is an error, unlike a missing one.
    const auto dir = std::filesystem::temp_directory_path() / "krumbel-settings-dir";
    std::filesystem::create_directories(dir);
    engine::AppSettings s;
    EXPECT_EQ(engine::LoadAppSettings(dir.string(), s),
              dir.string() + ": cannot read the settings file");
}

}  // namespace
