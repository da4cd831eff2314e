#include "settings/PlayerPrefsManager.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

#include "platform/core/Random.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/SecureRandom.h"

namespace {

// 61 characters: "H" twice, no "J" and no "Q". Identifiers already on the server were made from
// exactly this alphabet, so it stays as it is.
constexpr std::string_view kIdAlphabet =
    "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIHKLMNOPRSTUVWXYZ";
static_assert(kIdAlphabet.size() == 61);
constexpr int kIdRandomLength = 10;

// The identifier is all that proves who a player is, so its characters come from the system's
// cryptographic source, not from the game's seeded generator (whose seed a replay may reveal).
// Only a system without one falls back to the game's generator.
char RandomIdCharacter() {
    const int size = int(kIdAlphabet.size());
    const std::optional<int> index = engine::SecureRandomBelow(size);
    return kIdAlphabet[size_t(index ? *index : engine::Random::Range(0, size))];
}

// 100 ns ticks from 0001-01-01 00:00 to 1970-01-01 00:00 (proleptic Gregorian calendar).
constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr int64_t kTicksPerSecond = 10'000'000;

constexpr const char* kDefaultPlayerName = "Player";
constexpr int kFirstRunMarker = 2;
constexpr float kFirstRunMusicVolume = 0.3f;
// The shortest best classic time: a finish under half a second still took some time, and 0
// means "none yet".
constexpr int kShortestClassicTime = 1;

engine::PreferencesStore& Store() {
    return engine::Preferences::Current();
}

// A stored whole number within [low, high]; anything else (a value no game run writes, from a
// damaged or edited file) reads as absent.
std::optional<int> IntInRange(const std::string& key, int low, int high) {
    const int value = Store().GetInt(key);
    if (value < low || value > high) return std::nullopt;
    return value;
}

// A stored players'-level time, if it is one: positive and finite.
std::optional<float> TimeInRange(const std::string& key) {
    const float time = Store().GetFloat(key);
    if (!std::isfinite(time) || time <= 0.0f) return std::nullopt;
    return time;
}

// How a write meets the key's stored value: under the key's rule, unless what is stored there is
// out of range, which must not win against a real value and is replaced.
engine::StoredRule RuleOver(const std::string& key, bool storedInRange, engine::StoredRule rule) {
    return storedInRange || !Store().HasKey(key) ? rule : engine::StoredRule::Replace;
}

// A first-run value, written only where the store holds nothing under the key; what another run
// stored meanwhile stays too.
void DefaultInt(const char* key, int value) {
    if (!Store().HasKey(key)) Store().SetInt(key, value, engine::StoredRule::KeepStored);
}

std::string FamilyKey(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

// The local date and time as 100 ns ticks since 0001-01-01 00:00 local time.
int64_t LocalTicksNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t utcTicks = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
    return kTicksAtUnixEpoch + utcTicks + int64_t(local.tm_gmtoff) * kTicksPerSecond;
}

// Whole seconds with halves going to the even neighbour (82.5 -> 82, 83.5 -> 84); a time beyond
// the int range is held at its end rather than overflowing.
int RoundHalfToEven(float time) {
    const double x = time;
    double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return int(std::clamp(whole, double(INT_MIN), double(INT_MAX)));
}

}  // namespace

void PlayerPrefsManager::InitializePreferences() {
    if (Store().GetInt(INITIALIZE_KEY) == kFirstRunMarker) return;
    // Any other marker (a damaged or edited file) is repaired; the defaults fill only what is
    // missing, so stored options and progress stay, and so does what another run on the same
    // data folder stored since this store read the file.
    Store().SetInt(INITIALIZE_KEY, kFirstRunMarker);
    DefaultInt(SOUND_KEY, 1);
    if (!Store().HasKey(MUSIC_KEY))
        Store().SetFloat(MUSIC_KEY, kFirstRunMusicVolume, engine::StoredRule::KeepStored);
    DefaultInt(HELP_DONE_KEY, 0);
    DefaultInt(CLASSIC_LEVEL_UNLOCKED_KEY, 1);
    DefaultInt(TUTORIAL_PLAYER_LEVEL_KEY, 0);
}

void PlayerPrefsManager::SetSoundState(int state) {
    Store().SetInt(SOUND_KEY, state);
}
int PlayerPrefsManager::GetSoundState() {
    return Store().GetInt(SOUND_KEY);
}
void PlayerPrefsManager::SetMusicState(float state) {
    Store().SetFloat(MUSIC_KEY, state);
}
float PlayerPrefsManager::GetMusicState() {
    return Store().GetFloat(MUSIC_KEY);
}
void PlayerPrefsManager::SetHighscore(int score) {
    // Only ever raised (by the running score); another run's higher score stays stored.
    const bool inRange = IntInRange(HIGHSCORE_KEY, 0, INT_MAX).has_value();
    Store().SetInt(HIGHSCORE_KEY, score,
                   RuleOver(HIGHSCORE_KEY, inRange, engine::StoredRule::KeepHigher));
}
int PlayerPrefsManager::GetHighscore() {
    return IntInRange(HIGHSCORE_KEY, 0, INT_MAX).value_or(0);
}
void PlayerPrefsManager::SetControlsType(int type) {
    Store().SetInt(CONTROLS_KEY, type);
}
int PlayerPrefsManager::GetControlsType() {
    return Store().GetInt(CONTROLS_KEY);
}
void PlayerPrefsManager::SetLanguageKey(const std::string& key) {
    Store().SetString(LANG_KEY, key);
}
std::string PlayerPrefsManager::GetLanguageKey() {
    return Store().GetString(LANG_KEY);
}
void PlayerPrefsManager::SetExtraLives(int lives) {
    Store().SetInt(EXTRA_LIVES_KEY, lives);
}
int PlayerPrefsManager::GetExtraLives() {
    return Store().GetInt(EXTRA_LIVES_KEY);
}

void PlayerPrefsManager::SetPlayerName(const std::string& name) {
    Store().SetString(USER_NAME_KEY, name);
}

std::string PlayerPrefsManager::GetPlayerName() {
    if (Store().GetString(USER_NAME_KEY).empty())
        Store().SetString(USER_NAME_KEY, kDefaultPlayerName);
    return Store().GetString(USER_NAME_KEY);
}

void PlayerPrefsManager::SetPlayerLevelFavourite(int levelId, int isFavourite) {
    Store().SetInt(FamilyKey(PLAYER_LEVEL_FAVOURITE_KEY, levelId), isFavourite);
}

int PlayerPrefsManager::GetPlayerLevelFavourite(int levelId) {
    return Store().GetInt(FamilyKey(PLAYER_LEVEL_FAVOURITE_KEY, levelId));
}

int PlayerPrefsManager::GetRatingCount() {
    return Store().GetInt(RATING_COUNT_KEY);
}
int PlayerPrefsManager::GetRatingDone() {
    return Store().GetInt(RATING_DONE_KEY);
}
int PlayerPrefsManager::GetHelpDone() {
    return Store().GetInt(HELP_DONE_KEY);
}
int PlayerPrefsManager::GetTutorialDone() {
    return Store().GetInt(TUTORIAL_PLAYER_LEVEL_KEY);
}

int PlayerPrefsManager::GetClassicLevelUnlocked() {
    return IntInRange(CLASSIC_LEVEL_UNLOCKED_KEY, 1, INT_MAX).value_or(0);
}

int PlayerPrefsManager::GetPlayerLevelCompleted(int levelId) {
    return Store().GetInt(FamilyKey(PLAYER_LEVEL_COMPLETED_KEY, levelId));
}

int PlayerPrefsManager::GetStarsForLevel(const std::string& levelNo) {
    return IntInRange(STARS_FOR_LEVEL_KEY + levelNo, 1, PlayerPrefsManager::kMostStars).value_or(0);
}

float PlayerPrefsManager::GetBestPlayerTime(int level) {
    return TimeInRange(FamilyKey(BEST_PLAYER_TIME_KEY, level)).value_or(0.0f);
}

void PlayerPrefsManager::SetHelpDone() {
    Store().SetInt(HELP_DONE_KEY, 1);
}
void PlayerPrefsManager::SetTutorialDone() {
    Store().SetInt(TUTORIAL_PLAYER_LEVEL_KEY, 1);
}
void PlayerPrefsManager::SetRatingDone() {
    Store().SetInt(RATING_DONE_KEY, 1);
}

void PlayerPrefsManager::SetPlayerLevelCompleted(int levelId) {
    Store().SetInt(FamilyKey(PLAYER_LEVEL_COMPLETED_KEY, levelId), 1);
}

void PlayerPrefsManager::IncrementRatingCount() {
    Store().SetInt(RATING_COUNT_KEY, Store().GetInt(RATING_COUNT_KEY) + 1);
}

void PlayerPrefsManager::ResetRatingCount() {
    Store().SetInt(RATING_COUNT_KEY, 1);
}

void PlayerPrefsManager::SetClassicLevelUnlocked(int level) {
    const std::optional<int> stored = IntInRange(CLASSIC_LEVEL_UNLOCKED_KEY, 1, INT_MAX);
    if (level >= stored.value_or(0))
        Store().SetInt(CLASSIC_LEVEL_UNLOCKED_KEY, level,
                       RuleOver(CLASSIC_LEVEL_UNLOCKED_KEY, stored.has_value(),
                                engine::StoredRule::KeepHigher));
}

void PlayerPrefsManager::SetStarsForLevel(const std::string& levelNo, int starsCount) {
    const std::string key = STARS_FOR_LEVEL_KEY + levelNo;
    const std::optional<int> stored = IntInRange(key, 1, kMostStars);
    if (starsCount > stored.value_or(0))
        Store().SetInt(key, starsCount,
                       RuleOver(key, stored.has_value(), engine::StoredRule::KeepHigher));
}

float PlayerPrefsManager::GetBestClassicTime(int level) {
    return float(IntInRange(FamilyKey(BEST_CLASSIC_TIME_KEY, level), 1, INT_MAX).value_or(0));
}

void PlayerPrefsManager::SetBestClassicTime(int level, float completedTime) {
    // A time that is not finite has no whole-second value to store.
    if (!std::isfinite(completedTime)) return;
    const std::string key = FamilyKey(BEST_CLASSIC_TIME_KEY, level);
    const std::optional<int> stored = IntInRange(key, 1, INT_MAX);
    if (!stored || completedTime < float(*stored))
        Store().SetInt(key, std::max(kShortestClassicTime, RoundHalfToEven(completedTime)),
                       RuleOver(key, stored.has_value(), engine::StoredRule::KeepLowerNonZero));
}

void PlayerPrefsManager::SetBestPlayerTime(int level, float completedTime) {
    // A stored NaN would never compare smaller again and lock the best time for good.
    if (!std::isfinite(completedTime)) return;
    const std::string key = FamilyKey(BEST_PLAYER_TIME_KEY, level);
    const std::optional<float> stored = TimeInRange(key);
    if (!stored || completedTime < *stored)
        Store().SetFloat(key, completedTime,
                         RuleOver(key, stored.has_value(), engine::StoredRule::KeepLowerNonZero));
}

std::string PlayerPrefsManager::GetPlayerID() {
    std::string id = Store().GetString(USER_ID_HASH_KEY);
    if (!id.empty()) return id;
    for (int i = 0; i < kIdRandomLength; ++i) id += RandomIdCharacter();
    id += std::to_string(LocalTicksNow());
    // Another run starting at the same moment may have stored its own identifier since this
    // store read the file: that one wins, and it is saved at once so that this run sends no
    // other. The store reads back what won. An empty stored entry is no identifier: replaced.
    const bool emptyStored = Store().HasKey(USER_ID_HASH_KEY);
    Store().SetString(USER_ID_HASH_KEY, id,
                      emptyStored ? engine::StoredRule::Replace : engine::StoredRule::KeepStored);
    Store().Commit();
    return Store().GetString(USER_ID_HASH_KEY);
}
