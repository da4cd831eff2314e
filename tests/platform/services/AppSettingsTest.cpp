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
    const std::string path = WriteTemp("krumbel-settings-good.ini",
                                       "# a comment\n"
                                       "  ; another, indented\n"
                                       "[krumbel]\n"
                                       "server_url = https://games.example.net/krumbel/\n"
                                       "\t# server_url = http://old.example/\n"
                                       "store_link=https://store.example.net/krumbel#reviews\n"
                                       "other_games = https://a.example https://b.example\n"
                                       "support_address = help@example.net\n"
                                       "ad_unit_id = unit-7\n");
    engine::AppSettings s;
    EXPECT_EQ(engine::LoadAppSettings(path, s), "");
    EXPECT_EQ(s.serverUrl, "https://games.example.net/krumbel/");
    EXPECT_EQ(s.storeLink, "https://store.example.net/krumbel#reviews")
        << "a '#' inside a value is part of it";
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

TEST(AppSettingsTest, OnlyARegularFileOfAFewKilobytesIsRead) {
    const auto dir = std::filesystem::temp_directory_path() / "krumbel-settings-dir";
    std::filesystem::create_directories(dir);
    const auto zero = std::filesystem::temp_directory_path() / "krumbel-settings-zero.ini";
    std::filesystem::remove(zero);
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string big =
        WriteTemp("krumbel-settings-big.ini",
                  "ad_unit_id = big\n" + std::string(engine::kMaxSettingsFileBytes, '#'));
    const std::pair<std::string, std::string> cases[] = {
        {dir.string(), "settings file " + dir.string() + " is a folder, not a file"},
        {zero.string(), "settings file " + zero.string() + " is not a regular file"},
        {big, "settings file " + big + " is larger than 64 KiB"},
    };
    for (const auto& [path, error] : cases) {
        engine::AppSettings s;
        EXPECT_EQ(engine::LoadAppSettings(path, s), error);
        EXPECT_EQ(s.adUnitId, "");
    }
    std::filesystem::remove(zero);
}

}  // namespace
