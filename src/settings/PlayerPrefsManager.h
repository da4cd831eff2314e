#pragma once
#include <string>

// The only code that touches the preferences store: one static accessor per key (or key family),
// each applying its key's rule. Key families append the number in plain decimal.
class PlayerPrefsManager {
public:
    static constexpr const char* INITIALIZE_KEY = "initialize";
    static constexpr const char* SOUND_KEY = "sound";
    static constexpr const char* MUSIC_KEY = "music";
    static constexpr const char* HIGHSCORE_KEY = "highscore";
    static constexpr const char* CLASSIC_LEVEL_UNLOCKED_KEY = "classic_level_unclocked";
    static constexpr const char* RATING_DONE_KEY = "rating_done";
    static constexpr const char* RATING_COUNT_KEY = "rating_count";
    static constexpr const char* HELP_DONE_KEY = "help_done";
    static constexpr const char* CONTROLS_KEY = "constrols";
    static constexpr const char* BEST_CLASSIC_TIME_KEY = "best_classic_time_";
    static constexpr const char* USER_ID_HASH_KEY = "user_id_hash";
    static constexpr const char* USER_NAME_KEY = "user_name";
    static constexpr const char* BEST_PLAYER_TIME_KEY = "best_player_time_";
    static constexpr const char* TUTORIAL_PLAYER_LEVEL_KEY = "tutorial_player_level";
    static constexpr const char* PLAYER_LEVEL_FAVOURITE_KEY = "player_level_favourite_";
    static constexpr const char* PLAYER_LEVEL_COMPLETED_KEY = "player_level_completed_";
    static constexpr const char* STARS_FOR_LEVEL_KEY = "stars_for_level_";
    static constexpr const char* LANG_KEY = "lang";
    static constexpr const char* EXTRA_LIVES_KEY = "extra_lives";
    // A classic level is rated from 1 to this many stars.
    static constexpr int kMostStars = 10;

    // Writes the first-run values once per installation; later calls do nothing. A marker of
    // any other value is repaired, and only the values that are missing are written.
    static void InitializePreferences();

    static void SetSoundState(int state);
    static int GetSoundState();
    static void SetMusicState(float state);
    static float GetMusicState();
    static void SetHighscore(int score);
    static int GetHighscore();
    static void SetControlsType(int type);
    static int GetControlsType();
    static void SetLanguageKey(const std::string& key);
    static std::string GetLanguageKey();
    static void SetExtraLives(int lives);
    static int GetExtraLives();
    static void SetPlayerName(const std::string& name);
    // Never empty: an empty entry is first set to "Player".
    static std::string GetPlayerName();
    static void SetPlayerLevelFavourite(int levelId, int isFavourite);
    static int GetPlayerLevelFavourite(int levelId);

    static int GetRatingCount();
    static int GetRatingDone();
    static int GetHelpDone();
    static int GetTutorialDone();
    static int GetClassicLevelUnlocked();
    static int GetPlayerLevelCompleted(int levelId);
    static int GetStarsForLevel(const std::string& levelNo);
    static float GetBestPlayerTime(int level);
    // Stored values out of their range (a best time at or below 0, stars outside 1 to 10, an
    // unlocked level below 1, a negative high score) read as absent, and the next write of their
    // key replaces them.

    static void SetHelpDone();
    static void SetTutorialDone();
    static void SetRatingDone();
    static void SetPlayerLevelCompleted(int levelId);

    static void IncrementRatingCount();
    // Back to 1, not 0.
    static void ResetRatingCount();
    // The unlocked level never goes down.
    static void SetClassicLevelUnlocked(int level);
    // Stars never go down; the level number text is appended to the key unchanged.
    static void SetStarsForLevel(const std::string& levelNo, int starsCount);
    static float GetBestClassicTime(int level);
    // Keeps the better time, stored in whole seconds (halves round to the even second), at least
    // 1, since 0 means none.
    static void SetBestClassicTime(int level, float completedTime);
    // Keeps the better time, stored as given.
    static void SetBestPlayerTime(int level, float completedTime);
    // Made once per installation: 10 random characters and the local date-time tick count. Saved
    // at once; when another run saved one first, that one is used.
    static std::string GetPlayerID();
};
