#pragma once
#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "level/PlayMode.h"

// The names of the play and menu scenes, and the one reading of a classic level's number from
// its scene name. Every place that builds or parses a scene name uses these.
namespace scenes {

inline constexpr const char* kStart = "00_start";
inline constexpr const char* kLoadingLevel = "01_loading_level";
inline constexpr const char* kClassicLevelPrefix = "01_level_";
inline constexpr const char* kTimeChallenge = "01_time";
inline constexpr const char* kPlayerChallenge = "01_level_player_challenge";
inline constexpr const char* kPlayerLevel = "01_player_level";
inline constexpr const char* kGenerator = "01_generator";

// Classic levels are numbered from 1; the last number an int holds has no next level.
inline constexpr int kFirstClassicLevel = 1;
inline constexpr int kLastClassicLevel = INT_MAX;

// A level number written as plain decimal digits only (no sign, space or other byte) in the
// range 1..kLastClassicLevel; nothing for anything else. Leading zeros are read as digits.
inline std::optional<int> ParseLevelNumber(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kLastClassicLevel) return std::nullopt;
    }
    if (value < kFirstClassicLevel) return std::nullopt;
    return int(value);
}

// Scene names are matched without regard to (ASCII) case.
inline bool StartsWithSceneName(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(name[i]) != lower(prefix[i])) return false;
    }
    return true;
}

inline bool IsSceneName(std::string_view name, std::string_view sceneName) {
    return name.size() == sceneName.size() && StartsWithSceneName(name, sceneName);
}

// Whether the name asks for a classic level: the prefix and anything after it, except the
// players' challenge browser, whose name shares the prefix.
inline bool HasClassicLevelPrefix(std::string_view sceneName) {
    return StartsWithSceneName(sceneName, kClassicLevelPrefix) &&
           !IsSceneName(sceneName, kPlayerChallenge);
}

// N of a scene named "01_level_" + N; nothing for every other scene.
inline std::optional<int> ClassicLevelNumber(std::string_view sceneName) {
    if (!HasClassicLevelPrefix(sceneName)) return std::nullopt;
    return ParseLevelNumber(sceneName.substr(std::string_view(kClassicLevelPrefix).size()));
}

inline std::string ClassicLevel(int levelNo) {
    return kClassicLevelPrefix + std::to_string(levelNo);
}

// The level after levelNo, or nothing past the last level an int can number.
inline std::optional<int> NextClassicLevel(int levelNo) {
    if (levelNo < kFirstClassicLevel || levelNo >= kLastClassicLevel) return std::nullopt;
    return levelNo + 1;
}

// The play mode of a play scene, its name compared exactly: the time challenge, the editor, a
// players' level, and classic for every other name (the classic levels).
inline level::PlayMode PlayModeOfScene(std::string_view sceneName) {
    if (sceneName == kTimeChallenge) return level::PlayMode::Time;
    if (sceneName == kGenerator) return level::PlayMode::Editor;
    if (sceneName == kPlayerLevel) return level::PlayMode::Player;
    return level::PlayMode::Classic;
}

// The scene a mode plays in; a classic board plays as level classicLevelNo.
inline std::string SceneOfPlayMode(level::PlayMode mode, int classicLevelNo) {
    switch (mode) {
        case level::PlayMode::Time:
            return kTimeChallenge;
        case level::PlayMode::Editor:
            return kGenerator;
        case level::PlayMode::Player:
            return kPlayerLevel;
        case level::PlayMode::Classic:
            break;
    }
    return ClassicLevel(classicLevelNo);
}

}  // namespace scenes
