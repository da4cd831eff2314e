/*
 * Checks how settings and progress travel through PlayerPrefsManager into the preferences store
 * and back. The fixture drops the current store around each test, so a test sees just what it
 * wrote itself. Many tests write through one side, the static accessors or the raw Store(), and
 * read through the other, which pins key names and value types as well as values. Parameterised
 * suites run one body over tables of cases: plain accessors, values that may only rise, and the
 * rounding of classic times. The rest cover first-run defaults, out-of-range data and the player
 * identifier.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Random.h"
#include "platform/services/PreferencesStore.h"
#include "settings/PlayerPrefsManager.h"

namespace {

using P = PlayerPrefsManager;

// Asks for the current store on each call instead of keeping a reference: tests that call
// SetCurrent(nullptr) halfway get a new store, and a kept reference would still mean the old one.
engine::PreferencesStore& Store() {
    return engine::Preferences::Current();
}

// Every test starts from a fresh installation.
class PlayerPrefsManagerTest : public ::testing::Test {
protected:
    // Passing null discards the current store, and the next Current() call starts with an empty
    // one. Tests that expect defaults depend on this.
    void SetUp() override { engine::Preferences::SetCurrent(nullptr); }
    // Clearing again afterwards keeps the entries of the last test from reaching other suites in
    // the same process.
    void TearDown() override { engine::Preferences::SetCurrent(nullptr); }
};

// Where a first-run value is 0, the getter cannot tell a stored entry from an absent one, so
// HasKey is asked as well for help_done and tutorial_player_level.
TEST_F(PlayerPrefsManagerTest, FirstRunWritesItsValuesAndLeavesTheRestAtDefaults) {
    P::InitializePreferences();
    EXPECT_EQ(Store().GetInt("initialize"), 2);
    EXPECT_EQ(P::GetSoundState(), 1);
    EXPECT_EQ(P::GetMusicState(), 0.3f);
    EXPECT_TRUE(Store().HasKey("help_done"));
    EXPECT_EQ(P::GetHelpDone(), 0);
    EXPECT_EQ(P::GetClassicLevelUnlocked(), 1);
    EXPECT_TRUE(Store().HasKey("tutorial_player_level"));
    EXPECT_EQ(P::GetTutorialDone(), 0);

    EXPECT_EQ(P::GetHighscore(), 0);
    EXPECT_EQ(P::GetRatingDone(), 0);
    EXPECT_EQ(P::GetRatingCount(), 0);
    EXPECT_EQ(P::GetControlsType(), 0);
    EXPECT_EQ(P::GetExtraLives(), 0);
    EXPECT_EQ(P::GetLanguageKey(), "");
    EXPECT_EQ(P::GetBestClassicTime(1), 0.0f);
    EXPECT_EQ(P::GetBestPlayerTime(1), 0.0f);
    EXPECT_EQ(P::GetStarsForLevel("1"), 0);
    EXPECT_EQ(P::GetPlayerLevelFavourite(1), 0);
    EXPECT_EQ(P::GetPlayerLevelCompleted(1), 0);
    // Asked of the store and not through GetPlayerName or GetPlayerID, because those getters save
    // a value when they find none and would create the very entry that must be absent.
    EXPECT_FALSE(Store().HasKey("user_name"));
    EXPECT_FALSE(Store().HasKey("user_id_hash"));
}

// The first call leaves the marker at 2, and that makes the second call keep its hands off. Each
// setter moves its value away from the first-run one, for example music from 0.3 to 0.8, so a
// repeated write of the defaults would show.
TEST_F(PlayerPrefsManagerTest, LaterStartsRewriteNothing) {
    P::InitializePreferences();
    P::SetMusicState(0.8f);
    P::SetSoundState(0);
    P::SetHelpDone();
    P::SetClassicLevelUnlocked(9);
    P::InitializePreferences();
    EXPECT_EQ(P::GetMusicState(), 0.8f);
    EXPECT_EQ(P::GetSoundState(), 0);
    EXPECT_EQ(P::GetHelpDone(), 1);
    EXPECT_EQ(P::GetClassicLevelUnlocked(), 9);
}

// The marker exists here but is not 2, which is neither a new installation nor a finished one.
// Initialization has to put the marker right and fill gaps, yet treat each entry already there as
// the player's own.
TEST_F(PlayerPrefsManagerTest, AnyOtherMarkerIsRepairedAndOnlyMissingDefaultsAreWritten) {
    for (const int marker : {1, 5, -2}) {
        // Each marker needs its own empty store. Otherwise help_done from the first round would
        // still be there in the second, and the check that it gets filled would pass without any
        // work done.
        engine::Preferences::SetCurrent(nullptr);
        Store().SetInt("initialize", marker);
        P::SetSoundState(0);
        P::SetMusicState(0.8f);
        P::SetClassicLevelUnlocked(7);
        P::SetBestClassicTime(3, 40.0f);
        P::InitializePreferences();
        EXPECT_EQ(Store().GetInt("initialize"), 2) << marker;
        EXPECT_EQ(P::GetSoundState(), 0) << marker;
        EXPECT_EQ(P::GetMusicState(), 0.8f) << marker;
        EXPECT_EQ(P::GetClassicLevelUnlocked(), 7) << marker;
        EXPECT_EQ(P::GetBestClassicTime(3), 40.0f) << marker;
        // What was missing is filled.
        EXPECT_TRUE(Store().HasKey("help_done")) << marker;
        EXPECT_TRUE(Store().HasKey("tutorial_player_level")) << marker;
    }
}

// Each accessor pair reads and writes its own fixed key, misspellings included.
struct PlainCase {
    // Serves as the label of a failure only. The stored function spells the key out again, so a
    // changed key has to be changed in both places.
    const char* key;
    std::function<void()> set;
    // Goes through the getter, so by itself it would also pass if setter and getter agreed on a
    // wrong key.
    std::function<bool()> readsBack;
    // Looks into the store directly under the literal key and with the expected type, which closes
    // the gap that readsBack leaves.
    std::function<bool()> stored;
};

// Deriving from the fixture gives each parameter its own SetUp, so no case sees the entry another
// case wrote.
class PlainAccessorTest : public PlayerPrefsManagerTest,
                          public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainAccessorTest, WritesAndReadsItsKey) {
    GetParam().set();
    EXPECT_TRUE(GetParam().readsBack()) << GetParam().key;
    EXPECT_TRUE(GetParam().stored()) << GetParam().key;
}

// The sound case writes 0, which an absent entry reads as too, so its stored function adds HasKey
// and a fallback of 9 that cannot pass for the written value. The two time families differ in
// type: a classic time of 83.0 is found as the integer 83, a players' time of 48.25 as a float.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlainAccessorTest,
    ::testing::Values(
        PlainCase{"sound", [] { P::SetSoundState(0); }, [] { return P::GetSoundState() == 0; },
                  [] { return Store().HasKey("sound") && Store().GetInt("sound", 9) == 0; }},
        PlainCase{"music", [] { P::SetMusicState(0.55f); },
                  [] { return P::GetMusicState() == 0.55f; },
                  [] { return Store().GetFloat("music") == 0.55f; }},
        PlainCase{"highscore", [] { P::SetHighscore(1520); },
                  [] { return P::GetHighscore() == 1520; },
                  [] { return Store().GetInt("highscore") == 1520; }},
        PlainCase{"constrols", [] { P::SetControlsType(2); },
                  [] { return P::GetControlsType() == 2; },
                  [] { return Store().GetInt("constrols") == 2; }},
        PlainCase{"lang", [] { P::SetLanguageKey("pl"); },
                  [] { return P::GetLanguageKey() == "pl"; },
                  [] { return Store().GetString("lang") == "pl"; }},
        PlainCase{"extra_lives", [] { P::SetExtraLives(3); },
                  [] { return P::GetExtraLives() == 3; },
                  [] { return Store().GetInt("extra_lives") == 3; }},
        PlainCase{"user_name", [] { P::SetPlayerName("RockStar1"); },
                  [] { return P::GetPlayerName() == "RockStar1"; },
                  [] { return Store().GetString("user_name") == "RockStar1"; }},
        PlainCase{"player_level_favourite_1234", [] { P::SetPlayerLevelFavourite(1234, 1); },
                  [] { return P::GetPlayerLevelFavourite(1234) == 1; },
                  [] { return Store().GetInt("player_level_favourite_1234") == 1; }},
        PlainCase{"help_done", [] { P::SetHelpDone(); }, [] { return P::GetHelpDone() == 1; },
                  [] { return Store().GetInt("help_done") == 1; }},
        PlainCase{"tutorial_player_level", [] { P::SetTutorialDone(); },
                  [] { return P::GetTutorialDone() == 1; },
                  [] { return Store().GetInt("tutorial_player_level") == 1; }},
        PlainCase{"rating_done", [] { P::SetRatingDone(); }, [] { return P::GetRatingDone() == 1; },
                  [] { return Store().GetInt("rating_done") == 1; }},
        PlainCase{"player_level_completed_1234", [] { P::SetPlayerLevelCompleted(1234); },
                  [] { return P::GetPlayerLevelCompleted(1234) == 1; },
                  [] { return Store().GetInt("player_level_completed_1234") == 1; }},
        PlainCase{"classic_level_unclocked", [] { P::SetClassicLevelUnlocked(4); },
                  [] { return P::GetClassicLevelUnlocked() == 4; },
                  [] { return Store().GetInt("classic_level_unclocked") == 4; }},
        PlainCase{"stars_for_level_7", [] { P::SetStarsForLevel("7", 6); },
                  [] { return P::GetStarsForLevel("7") == 6; },
                  [] { return Store().GetInt("stars_for_level_7") == 6; }},
        PlainCase{"best_classic_time_7", [] { P::SetBestClassicTime(7, 83.0f); },
                  [] { return P::GetBestClassicTime(7) == 83.0f; },
                  [] { return Store().GetInt("best_classic_time_7") == 83; }},
        PlainCase{"best_player_time_1234", [] { P::SetBestPlayerTime(1234, 48.25f); },
                  [] { return P::GetBestPlayerTime(1234) == 48.25f; },
                  [] { return Store().GetFloat("best_player_time_1234") == 48.25f; }}));

// Level numbers turn into plain decimal text, so -3 gives a key ending in "_-3". The stars key
// takes its text as it stands: "007" and "7" are two entries, and the 2 stars of the first do not
// show for the second.
TEST_F(PlayerPrefsManagerTest, KeyFamiliesUsePlainDecimalNumbersAndStarsKeepTheirText) {
    P::SetPlayerLevelCompleted(0);
    P::SetPlayerLevelFavourite(-3, 1);
    P::SetStarsForLevel("007", 2);
    EXPECT_TRUE(Store().HasKey("player_level_completed_0"));
    EXPECT_TRUE(Store().HasKey("player_level_favourite_-3"));
    EXPECT_TRUE(Store().HasKey("stars_for_level_007"));
    EXPECT_EQ(P::GetStarsForLevel("7"), 0);
}

// Entries are read by type without conversion: the float 1.0 under "sound" gives 0 and not 1, and
// the text "61" is not parsed into a time. Music gives 0.0 here, not 0.3, because 0.3 is a value
// the first run writes and not the getter's fallback.
TEST_F(PlayerPrefsManagerTest, AnEntryOfTheWrongTypeReadsAsTheDefault) {
    Store().SetFloat("sound", 1.0f);
    Store().SetInt("music", 1);
    Store().SetString("best_classic_time_2", "61");
    EXPECT_EQ(P::GetSoundState(), 0);
    EXPECT_EQ(P::GetMusicState(), 0.0f);
    EXPECT_EQ(P::GetBestClassicTime(2), 0.0f);
}

// One row for a value that may rise but not fall: what the store holds, what the setter is
// offered, and what must be read afterwards. The unlocked level and the stars share it.
struct NeverLowerCase {
    int stored;
    int offered;
    int expected;
};

class UnlockedLevelTest : public PlayerPrefsManagerTest,
                          public ::testing::WithParamInterface<NeverLowerCase> {};

// The starting value goes in raw, so the setter under test makes just the one write that is being
// judged.
TEST_P(UnlockedLevelTest, NeverGoesDown) {
    Store().SetInt("classic_level_unclocked", GetParam().stored);
    P::SetClassicLevelUnlocked(GetParam().offered);
    EXPECT_EQ(P::GetClassicLevelUnlocked(), GetParam().expected);
}

// A lower offer (5 against 7), an equal one, a higher one, and the first unlock starting from 0.
INSTANTIATE_TEST_SUITE_P(Levels, UnlockedLevelTest,
                         ::testing::Values(NeverLowerCase{7, 5, 7}, NeverLowerCase{5, 5, 5},
                                           NeverLowerCase{5, 6, 6}, NeverLowerCase{0, 1, 1}));

class StarsTest : public PlayerPrefsManagerTest,
                  public ::testing::WithParamInterface<NeverLowerCase> {};

// The same rule as for the unlocked level, but kept per level: the entry belongs to level "3"
// alone.
TEST_P(StarsTest, OnlyMoreStarsAreWritten) {
    Store().SetInt("stars_for_level_3", GetParam().stored);
    P::SetStarsForLevel("3", GetParam().offered);
    EXPECT_EQ(P::GetStarsForLevel("3"), GetParam().expected);
}

// Besides equal, higher and lower offers, the last row offers 0 against 0: a finish without stars
// still reads as 0.
INSTANTIATE_TEST_SUITE_P(Stars, StarsTest,
                         ::testing::Values(NeverLowerCase{4, 4, 4}, NeverLowerCase{3, 4, 4},
                                           NeverLowerCase{5, 4, 5}, NeverLowerCase{0, 1, 1},
                                           NeverLowerCase{0, 0, 0}));

// The time offered to the setter and the whole number of seconds that must then be in the store.
struct RoundCase {
    float time;
    int stored;
};

class ClassicTimeRoundingTest : public PlayerPrefsManagerTest,
                                public ::testing::WithParamInterface<RoundCase> {};

// Reads the raw integer with a fallback of -1, which no row expects, so a missing entry cannot
// pass as a result.
TEST_P(ClassicTimeRoundingTest, StoresWholeSecondsWithHalvesToEven) {
    P::SetBestClassicTime(1, GetParam().time);
    EXPECT_EQ(Store().GetInt("best_classic_time_1", -1), GetParam().stored) << GetParam().time;
}

INSTANTIATE_TEST_SUITE_P(Times, ClassicTimeRoundingTest,
                         ::testing::Values(RoundCase{82.5f, 82}, RoundCase{83.5f, 84},
                                           RoundCase{61.7f, 62}, RoundCase{61.2f, 61},
                                           RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                           RoundCase{2.4999998f, 2}, RoundCase{2.5000002f, 3},
                                           RoundCase{100000.5f, 100000},
                                           // 0 would read as "no time yet".
                                           RoundCase{0.5f, 1}, RoundCase{0.2f, 1},
                                           RoundCase{0.0f, 1}));

// An offer has to beat the stored whole seconds. 61.7 is kept as 62, so 62.2 is no improvement.
// 61.9 lies below 62 but rounds to 62 again, so nothing visible changes. 61.4 gives 61, and 90 is
// then refused.
TEST_F(PlayerPrefsManagerTest, ClassicBestTimeKeepsTheBetterTimeComparedBeforeRounding) {
    P::SetBestClassicTime(2, 61.7f);
    EXPECT_EQ(P::GetBestClassicTime(2), 62.0f);
    P::SetBestClassicTime(2, 62.2f);
    EXPECT_EQ(P::GetBestClassicTime(2), 62.0f);
    P::SetBestClassicTime(2, 61.9f);
    EXPECT_EQ(P::GetBestClassicTime(2), 62.0f);
    P::SetBestClassicTime(2, 61.4f);
    EXPECT_EQ(P::GetBestClassicTime(2), 61.0f);
    P::SetBestClassicTime(2, 90.0f);
    EXPECT_EQ(P::GetBestClassicTime(2), 61.0f);
}

TEST_F(PlayerPrefsManagerTest, AFinishUnderHalfASecondStaysTheBestTime) {
    P::SetBestClassicTime(4, 0.3f);
    P::SetBestClassicTime(4, 12.0f);
    EXPECT_EQ(P::GetBestClassicTime(4), 1.0f);
}

// What no run of the game writes (an edited or damaged file) reads as absent, and the next
// write replaces it; values whose other meanings the game knows stay as they are.
TEST_F(PlayerPrefsManagerTest, StoredValuesOutOfTheirRangeReadAsAbsent) {
    // Each row plants a raw value, checks that the getter hides it, then offers a valid one that
    // must get through. Getting through is the harder part: a planted -5 would beat any real
    // classic time because lower wins, eleven stars would beat any real result because higher
    // wins, and a comparison such as 12.5 < NaN is false. The setters therefore have to treat such
    // entries as absent too, not just the getters.
    const struct Case {
        const char* what;
        std::function<void()> store;
        std::function<bool()> readsAbsent;
        std::function<void()> write;
        std::function<bool()> written;
    } cases[] = {
        {"negative classic time", [] { Store().SetInt("best_classic_time_2", -5); },
         [] { return P::GetBestClassicTime(2) == 0.0f; }, [] { P::SetBestClassicTime(2, 30.0f); },
         [] { return P::GetBestClassicTime(2) == 30.0f; }},
        {"players' time of -1e300", [] { Store().SetFloat("best_player_time_8", float(-1e300)); },
         [] { return P::GetBestPlayerTime(8) == 0.0f; }, [] { P::SetBestPlayerTime(8, 12.5f); },
         [] { return P::GetBestPlayerTime(8) == 12.5f; }},
        {"negative players' time", [] { Store().SetFloat("best_player_time_8", -3.0f); },
         [] { return P::GetBestPlayerTime(8) == 0.0f; }, [] { P::SetBestPlayerTime(8, 12.5f); },
         [] { return P::GetBestPlayerTime(8) == 12.5f; }},
        {"players' time NaN",
         [] { Store().SetFloat("best_player_time_8", std::numeric_limits<float>::quiet_NaN()); },
         [] { return P::GetBestPlayerTime(8) == 0.0f; }, [] { P::SetBestPlayerTime(8, 12.5f); },
         [] { return P::GetBestPlayerTime(8) == 12.5f; }},
        {"eleven stars", [] { Store().SetInt("stars_for_level_3", 11); },
         [] { return P::GetStarsForLevel("3") == 0; }, [] { P::SetStarsForLevel("3", 4); },
         [] { return P::GetStarsForLevel("3") == 4; }},
        {"negative stars", [] { Store().SetInt("stars_for_level_3", -1); },
         [] { return P::GetStarsForLevel("3") == 0; }, [] { P::SetStarsForLevel("3", 4); },
         [] { return P::GetStarsForLevel("3") == 4; }},
        {"negative unlocked level", [] { Store().SetInt("classic_level_unclocked", -4); },
         [] { return P::GetClassicLevelUnlocked() == 0; }, [] { P::SetClassicLevelUnlocked(2); },
         [] { return P::GetClassicLevelUnlocked() == 2; }},
        {"negative high score", [] { Store().SetInt("highscore", -100); },
         [] { return P::GetHighscore() == 0; }, [] { P::SetHighscore(7); },
         [] { return P::GetHighscore() == 7; }},
    };
    for (const auto& c : cases) {
        // Several rows plant under the same key, such as best_player_time_8, so each has to start
        // from an empty store.
        engine::Preferences::SetCurrent(nullptr);
        c.store();
        EXPECT_TRUE(c.readsAbsent()) << c.what;
        // Comes after the readsAbsent check because a successful write replaces the planted value.
        c.write();
        EXPECT_TRUE(c.written()) << c.what;
    }
    // The counterpart to the rows above: these three getters must hand back unusual numbers
    // unchanged, so a range check must not be extended to them.
    engine::Preferences::SetCurrent(nullptr);
    Store().SetInt("constrols", 7);
    Store().SetInt("extra_lives", 40);
    Store().SetInt("sound", 3);
    EXPECT_EQ(P::GetControlsType(), 7);
    EXPECT_EQ(P::GetExtraLives(), 40);
    EXPECT_EQ(P::GetSoundState(), 3);
}

// 48.26 is a hundredth worse and is refused, 48.24 a hundredth better and is taken. Rounded to
// whole seconds, as classic times are, all of these would be 48 and could not be told apart.
TEST_F(PlayerPrefsManagerTest, PlayerBestTimeIsStoredUnrounded) {
    P::SetBestPlayerTime(15, 48.25f);
    EXPECT_EQ(P::GetBestPlayerTime(15), 48.25f);
    P::SetBestPlayerTime(15, 48.26f);
    EXPECT_EQ(P::GetBestPlayerTime(15), 48.25f);
    P::SetBestPlayerTime(15, 48.24f);
    EXPECT_EQ(P::GetBestPlayerTime(15), 48.24f);
}

// Starts without stored times, so there is no earlier result that could turn the values away by
// comparison; the setters have to recognise NaN and infinity themselves.
TEST_F(PlayerPrefsManagerTest, TimesThatAreNotFiniteAreIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    P::SetBestClassicTime(1, nan);
    P::SetBestClassicTime(1, inf);
    P::SetBestPlayerTime(1, nan);
    P::SetBestPlayerTime(1, inf);
    // HasKey is asked because a getter's 0 would not show whether an unusable value had been
    // stored.
    EXPECT_FALSE(Store().HasKey("best_classic_time_1"));
    EXPECT_FALSE(Store().HasKey("best_player_time_1"));
    // So a real time is still taken afterwards.
    P::SetBestPlayerTime(1, 30.5f);
    EXPECT_EQ(P::GetBestPlayerTime(1), 30.5f);
}

// Converting a float beyond the range of int is undefined in C++, so the setter has to limit 1e20
// before it converts. The result is the largest int, which still reads as a valid though very poor
// time.
TEST_F(PlayerPrefsManagerTest, AHugeClassicTimeIsHeldAtTheIntLimit) {
    P::SetBestClassicTime(1, 1e20f);
    EXPECT_EQ(Store().GetInt("best_classic_time_1"), std::numeric_limits<int>::max());
}

// The getter saves the fallback name as well as returning it, so the store holds "Player" after
// the first call. An empty name given by the caller ends in the same fallback.
TEST_F(PlayerPrefsManagerTest, ThePlayerNameIsNeverEmpty) {
    EXPECT_EQ(P::GetPlayerName(), "Player");
    EXPECT_EQ(Store().GetString("user_name"), "Player");
    P::SetPlayerName("");
    EXPECT_EQ(P::GetPlayerName(), "Player");
}

// A reset leaves 1 and not 0, so a single increment afterwards already gives 2, as many as two
// increments on a new installation.
TEST_F(PlayerPrefsManagerTest, RatingCountResetsToOneThenCounts) {
    P::IncrementRatingCount();
    P::IncrementRatingCount();
    EXPECT_EQ(P::GetRatingCount(), 2);
    P::ResetRatingCount();
    EXPECT_EQ(P::GetRatingCount(), 1);
    P::IncrementRatingCount();
    EXPECT_EQ(P::GetRatingCount(), 2);
}

// Used as a set of permitted characters, so the exact contents matter: capital J and Q are not in
// it, and an identifier holding either would fail the test.
constexpr const char* kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIHKLMNOPRSTUVWXYZ";

// The identifier is 10 characters from the alphabet followed by 18 digits of ticks. The length is
// an ASSERT because substr(10) throws on a string shorter than ten characters.
TEST_F(PlayerPrefsManagerTest, PlayerIdIsMadeOnceFromTheAlphabetAndATickCount) {
    const std::string id = P::GetPlayerID();
    ASSERT_EQ(id.size(), 28u);
    EXPECT_EQ(Store().GetString("user_id_hash"), id);
    EXPECT_EQ(P::GetPlayerID(), id);
    EXPECT_EQ(id.substr(0, 10).find_first_not_of(kAlphabet), std::string::npos) << id;
    EXPECT_EQ(id.substr(10).find_first_not_of("0123456789"), std::string::npos) << id;
}

TEST_F(PlayerPrefsManagerTest, PlayerIdIsNotDrawnFromTheSeededGenerator) {
    // Two installations with the same seed still get different identifiers, and making one
    // leaves the game's draws as they were, so a replay with a seed is not shifted by it.
    engine::Random::Seed(1234);
    const std::string first = P::GetPlayerID();
    // The reference draw. Had GetPlayerID taken numbers from the seeded generator, this draw would
    // stand later in the sequence than the one at the end of the test, which follows directly on
    // seeding.
    const int drawAfterFirst = engine::Random::Range(0, 1'000'000);
    // Without an empty store the second call would just return the first identifier again.
    engine::Preferences::SetCurrent(nullptr);
    engine::Random::Seed(1234);
    const std::string second = P::GetPlayerID();
    // Compares the random part alone. The tick counts can differ through the passing of time,
    // which would hide two equal random parts.
    EXPECT_NE(first.substr(0, 10), second.substr(0, 10));
    engine::Random::Seed(1234);
    EXPECT_EQ(engine::Random::Range(0, 1'000'000), drawAfterFirst);
}

TEST_F(PlayerPrefsManagerTest, PlayerIdCountsTicksInLocalTime) {
    // A zone five hours ahead of UTC, so a count taken in UTC would be five hours short.
    const char* saved = std::getenv("TZ");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::optional<std::string> tz = saved ? std::optional<std::string>(saved) : std::nullopt;
    // In a POSIX TZ value the offset is what must be added to local time to reach UTC, so "-5"
    // means five hours ahead of UTC.
    setenv("TZ", "KRU-5", 1);
    tzset();
    const std::string id = P::GetPlayerID();
    const long long localSeconds = std::time(nullptr) + 5 * 3600;
    // The zone belongs to the whole process, so it is put back before anything below can fail or
    // throw. A variable that was not set before is removed, not set to an empty text.
    if (tz)
        setenv("TZ", tz->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    // The 18 digits fit a long long, which holds values up to about 9.2e18; stoll would throw on
    // anything larger.
    const long long ticks = std::stoll(id.substr(10));
    // Ticks from 0001-01-01 to 1970-01-01, then 10 million per second.
    const long long seconds = (ticks - 621355968000000000LL) / 10000000LL;
    // The clock is read twice, once for the identifier and once for the comparison, so a minute of
    // difference is allowed. A count in UTC would be off by 5 * 3600 = 18000 seconds and still
    // fail.
    EXPECT_LE(std::llabs(seconds - localSeconds), 60) << id;
}

// The entry is planted raw, so the getter meets an identifier it did not make in this process, as
// it does on a later start.
TEST_F(PlayerPrefsManagerTest, AStoredIdIsNeverReplaced) {
    Store().SetString("user_id_hash", "abcdefghij638000000000000000");
    EXPECT_EQ(P::GetPlayerID(), "abcdefghij638000000000000000");
}

}  // namespace
