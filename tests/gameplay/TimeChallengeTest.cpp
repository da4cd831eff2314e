/*
 * Covers the time challenge: the generated board, the countdown, scores and bonuses, the bomb and
 * the first-level help. LoadLevel sets the level in GameManager, loads the scene and runs one
 * frame of zero length, so a test sees the board before anything has moved. From then on Step
 * drives the clock at 40 steps a unit, and the tests read the gameplay manager, the board elements
 * and the HUD. Level and score live in the GameManager singleton and carry over from one scene to
 * the next, so tests that check a score from zero begin with a new game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/Player.h"
#include "gameplay/DisplayTimeLevel.h"
#include "gameplay/FloatingText.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Animator.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiText.h"
#include "settings/PlayerPrefsManager.h"
#include "support/BoardFixture.h"

namespace {

using Cell = std::pair<int, int>;

// Physics steps in one clock unit.
constexpr int kStepsPerUnit = 40;

class TimeChallengeTest : public BoardFixture {
protected:
    // Builds scene "01_time" for a level; `beforeStart` runs after the manager's creation and
    // before it first runs, as scene data would. The first frame has no physics step, so the
    // board is seen just as it was generated.
    void LoadLevel(int level, const std::function<void(GameplayManager&)>& beforeStart = {}) {
        // The level has to be set before the scene is loaded, as board size and clock are worked
        // out from it.
        GameManager::Instance().SetLevelNo(level);
        ASSERT_TRUE(world().LoadSceneNow("01_time"));
        if (beforeStart) beforeStart(*gm());
        world().Frame(0);
    }
    // Every living board element by its cell, named by its template.
    std::multimap<Cell, std::string> Board() {
        // A multimap keeps two elements in one cell as two entries, so a doubled cell can be
        // found; a map would silently drop one of them.
        std::multimap<Cell, std::string> cells;
        for (const char* name :
             {"Brick", "Grass", "Wall", "Stone", "Diamond", "Skull", "Player", "Gate"})
            for (auto* o : Named(name))
                cells.emplace(
                    Cell{int(std::lround(o->position().x)), int(std::lround(o->position().y))},
                    name);
        return cells;
    }
    // A missing object or text gives a marker with the name in it, so a failed comparison says
    // what was not there.
    std::string TextOf(const std::string& name) {
        engine::Object* o = world().Find(name);
        auto* text = o ? o->GetComponent<engine::ui::UiText>() : nullptr;
        return text ? text->text : "<no " + name + ">";
    }
    engine::Animator* SliderAnimator() {
        return gm()->slider->gameObject().GetComponent<engine::Animator>();
    }
    // Swaps in an empty store in memory, so the help counts as never closed. All other stored
    // values go with it, so call this before storing anything a test needs.
    void ForgetHelp() {
        engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    }
};

// One more skull for every ten cells of side above 10, up to four: a side of 11 gives 1, 21 gives
// 2, and 41 or more stays at 4.
int SkullsFor(int n) {
    return n <= 10 ? 0 : n <= 20 ? 1 : n <= 30 ? 2 : n <= 40 ? 3 : 4;
}

TEST_F(TimeChallengeTest, BoardOfALevelIsAFramedSquareWithSoilCornersAndSkullShafts) {
    struct Case {
        int level, side, skulls;
    };
    // The side is the level plus 7, so level 1 gives 8 and level 34 gives 41. Sides 10 and 11 lie
    // on either side of the step from no skull to one.
    for (const Case c :
         {Case{1, 8, 0}, Case{3, 10, 0}, Case{4, 11, 1}, Case{14, 21, 2}, Case{34, 41, 4}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ASSERT_EQ(SkullsFor(c.side), c.skulls);
        LoadLevel(c.level);
        const int n = c.side;
        EXPECT_EQ(gm()->boardSize, n);
        // The extent includes the frame: a side of 8 spans 0 to 9 on both axes, with the playable
        // cells at 1 to 8.
        const BoardExtent& extent = gm()->boardExtent;
        EXPECT_EQ(std::vector<int>({extent.minX, extent.minY, extent.maxX, extent.maxY}),
                  std::vector<int>({0, 0, n + 1, n + 1}));
        const auto board = Board();
        // Sums up a cell in one word: "empty", the name of its single element, or "several" when
        // there is more than one.
        auto only = [&](int x, int y) {
            auto [from, to] = board.equal_range({x, y});
            if (from == to) return std::string("empty");
            return std::next(from) == to ? from->second : std::string("several");
        };
        for (int x = 0; x <= n + 1; ++x)
            for (int y = 0; y <= n + 1; ++y) {
                // The order of the branches matters: player and gate stand inside the soil corners
                // and must be tested before them. The soil covers 2 by 2 cells around the player
                // and 3 by 3 around the gate, so with a side of 8 the gate's corner is 6 to 8.
                const bool frame = x == 0 || y == 0 || x == n + 1 || y == n + 1;
                if (frame) {
                    ASSERT_EQ(only(x, y), "Brick") << x << "," << y;
                } else if (x == 1 && y == 1) {
                    ASSERT_EQ(only(x, y), "Player");
                } else if (x == n && y == n) {
                    ASSERT_EQ(only(x, y), "Gate");
                } else if ((x <= 2 && y <= 2) || (x >= n - 2 && y >= n - 2)) {
                    ASSERT_EQ(only(x, y), "Grass") << x << "," << y;
                }
            }
        for (const auto& [cell, name] : board) {
            EXPECT_TRUE(cell.first >= 0 && cell.first <= n + 1 && cell.second >= 0 &&
                        cell.second <= n + 1)
                << name << " outside the frame";
        }

        const auto skulls = Named("Skull");
        EXPECT_EQ(int(skulls.size()), c.skulls);
        // A set, so cells shared by overlapping shafts are held once.
        std::set<Cell> shafts;
        for (auto* skull : skulls) {
            // Skulls keep to 4 through n - 5 on both axes. With a side of 11 that is 4 to 6, so a
            // shaft reaching two cells up and down stays within 2 to 8 and touches neither the
            // frame nor a soil corner.
            const int x = int(skull->position().x), y = int(skull->position().y);
            EXPECT_GE(x, 4);
            EXPECT_LE(x, n - 5);
            EXPECT_GE(y, 4);
            EXPECT_LE(y, n - 5);
            for (int dy = -2; dy <= 2; ++dy) shafts.insert({x, y + dy});
        }
        // Every inside cell holds one element, but the shafts, empty but for their skulls.
        for (int x = 1; x <= n; ++x)
            for (int y = 1; y <= n; ++y) {
                // Outside the shafts exactly one element is required. Inside them a cell may hold
                // a skull or nothing.
                const std::string what = only(x, y);
                if (!shafts.count({x, y})) {
                    EXPECT_NE(what, "empty") << x << "," << y;
                    EXPECT_NE(what, "several") << x << "," << y;
                } else if (what != "Skull") {
                    EXPECT_EQ(what, "empty") << x << "," << y;
                }
            }
    }
}

TEST_F(TimeChallengeTest, CellsAreDrawnColumnByColumnThenTwoDrawsASkull) {
    constexpr uint64_t kSeed = 77;
    // Level 5 has a side of 12, which means exactly one skull and so a single pair of draws after
    // the cells.
    constexpr int kLevel = 5, n = kLevel + 7;
    // The same draws, made here in the stated order.
    engine::Random::Seed(kSeed);
    std::map<Cell, std::string> expected;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            // Corner cells use up no random number. Drawing for them would shift all later values
            // and the two sequences would drift apart.
            if ((x <= 2 && y <= 2) || (x >= n - 2 && y >= n - 2)) continue;
            // The upper bound is not included, so r runs from 1 to 99: up to 65 is soil, 66 to 75
            // a wall, 76 to 85 a stone and the rest diamonds.
            const int r = engine::Random::Range(1, 100);
            expected[{x, y}] = r <= 65 ? "Grass" : r <= 75 ? "Wall" : r <= 85 ? "Stone" : "Diamond";
        }
    const int skullX = engine::Random::Range(4, n - 4);
    const int skullY = engine::Random::Range(4, n - 4);
    // Clears the five cells of the shaft first and then puts the skull in the middle one. The
    // other way round the skull would be erased.
    for (int dy = -2; dy <= 2; ++dy) expected.erase({skullX, skullY + dy});
    expected[{skullX, skullY}] = "Skull";

    // Seeding again restarts the same sequence, which the draws above have used up.
    engine::Random::Seed(kSeed);
    LoadLevel(kLevel);
    for (const auto& [cell, name] : Board()) {
        if (name == "Brick" || name == "Player" || name == "Gate") continue;
        if (name == "Grass" && !expected.count(cell)) continue;  // a soil corner
        // A cell that was never drawn yields an empty name here and so fails the comparison.
        // Matched cells are erased, which leaves the missing ones for the last check.
        EXPECT_EQ(expected[cell], name) << cell.first << "," << cell.second;
        expected.erase(cell);
    }
    EXPECT_TRUE(expected.empty()) << expected.size() << " drawn cells are missing";
}

TEST_F(TimeChallengeTest, LevelWithoutDiamondsOpensItsGateAtOnce) {
    // Draws go no higher than 99, so a chance of 99 turns every drawn cell into soil. It has to be
    // set before the manager first runs, because that is when the board is made.
    LoadLevel(2, [](GameplayManager& gm) { gm.grassChance = 99; });
    EXPECT_EQ(Count("Diamond"), 0);
    EXPECT_TRUE(gm()->gateOpened);
    EXPECT_EQ(Count("Wall") + Count("Stone"), 0);
}

TEST_F(TimeChallengeTest, ClockStartsTenALevelAboveTwentyAndRunsDownAStepAtATime) {
    // The start is 20 + 10 times the level: 30 for level 1 and 120 for level 10.
    for (const auto& [level, start] : {std::pair{1, 30.f}, std::pair{10, 120.f}}) {
        SCOPED_TRACE(level);
        LoadLevel(level);
        EXPECT_FLOAT_EQ(gm()->timeToComplete, start);
        EXPECT_FLOAT_EQ(gm()->slider->maxValue, start);
        EXPECT_FLOAT_EQ(gm()->slider->minValue, 0);
        EXPECT_FALSE(gm()->slider->wholeNumbers);
        Step(1);
        EXPECT_FLOAT_EQ(gm()->timeToComplete, start - 0.025f);
        // With the step above this makes 40, one whole unit, and the next check asks for exact
        // equality and not just a near value.
        Step(kStepsPerUnit - 1);
        EXPECT_EQ(gm()->timeToComplete, start - 1) << "whole steps, no float drift";
        EXPECT_EQ(gm()->slider->value(), gm()->timeToComplete);
    }
}

TEST_F(TimeChallengeTest, ClockStopsWhileTheTimeScaleIsZeroAndEndsThePlayAtZero) {
    LoadLevel(1);
    Step(kStepsPerUnit);
    engine::Time::SetTimeScale(0);
    // A full unit's worth of steps at scale 0 must take nothing off, which leaves the clock at 29.
    Step(kStepsPerUnit);
    EXPECT_FLOAT_EQ(gm()->timeToComplete, 29);
    engine::Time::SetTimeScale(1);
    // From 29 to 10 takes 19 units, or 760 steps. One step short the clock reads 10.025 and the
    // warning must still be off.
    Step(19 * kStepsPerUnit - 1);
    EXPECT_FALSE(SliderAnimator()->GetBool("isTimeRunningOut"));
    Step(1);
    EXPECT_EQ(gm()->timeToComplete, 10);
    EXPECT_TRUE(SliderAnimator()->GetBool("isTimeRunningOut"));
    EXPECT_EQ(SliderAnimator()->CurrentState(), "RunningOut");
    // The last ten units take 400 steps; at 399 there is still 0.025 left and the play goes on.
    Step(10 * kStepsPerUnit - 1);
    EXPECT_FALSE(gm()->isGameOver);
    Step(1);
    EXPECT_TRUE(gm()->isGameOver);
    EXPECT_EQ(gm()->timeToComplete, 0);
    Step(kStepsPerUnit);
    EXPECT_EQ(gm()->timeToComplete, 0) << "the clock stops at game over";
    EXPECT_TRUE(SliderAnimator()->GetBool("isTimeRunningOut"));
}

TEST_F(TimeChallengeTest, TimeBonusIsTheClockRoundedHalvesToEven) {
    struct Case {
        float clock;
        int bonus;
    };
    // The two halves settle the rule: 12.5 goes down to 12 and 13.5 goes up to 14, where plain
    // rounding up would give 13 and 14.
    for (const Case c : {Case{12.6f, 13}, Case{12.5f, 12}, Case{13.5f, 14}, Case{0.4f, 0}}) {
        SCOPED_TRACE(c.clock);
        // The score outlives a level, so without a new game each case would add its bonus to the
        // one before.
        GameManager::Instance().NewGame();
        LoadLevel(1);
        gm()->timeToComplete = c.clock;
        gm()->ManageEnteringGate();
        EXPECT_EQ(GameManager::Instance().Score(), c.bonus);
    }
}

TEST_F(TimeChallengeTest, DiamondAndTimeBonusShowTheirPointsInGreen) {
    // Returns the texts of the floating messages now alive and checks on the way that each one is
    // green.
    auto popups = [&] {
        std::vector<std::string> texts;
        for (auto* popup : Named("PopupTextParent")) {
            auto* text = popup->GetComponent<FloatingText>()->damageText.get();
            EXPECT_EQ(text->color, engine::Color::FromBytes(0, 255, 0, 255)) << text->text;
            texts.push_back(text->text);
        }
        return texts;
    };
    // A diamond is worth as many points as the level number, so level 3 gives "+3".
    GameManager::Instance().SetLevelNo(3);
    Load("mode time\nmap\n#####\n#P*G#\n#####\n");
    Step(1);
    Press("right");
    ASSERT_TRUE(StepUntil([&] { return gm()->diamondsCollected == 1; }, 20));
    EXPECT_EQ(popups(), std::vector<std::string>{"+3"});
    // 17.4 rounds to a bonus of 17, making 20 in all. The points of this level stay at 3, as the
    // time bonus is not counted among them.
    gm()->timeToComplete = 17.4f;
    gm()->ManageEnteringGate();
    EXPECT_EQ(popups(), (std::vector<std::string>{"+3", "TIME BONUS: +17"}));
    EXPECT_EQ(GameManager::Instance().Score(), 3 + 17);
    EXPECT_EQ(gm()->PointsOnThisLevel(), 3);
}

TEST_F(TimeChallengeTest, GateLeadsToTheNextLargerLevelKeepingTheScore) {
    LoadLevel(3);
    GameManager::Instance().AddScore(50);
    gm()->timeToComplete = 20;
    gm()->ManageEnteringGate();
    EXPECT_EQ(GameManager::Instance().Score(), 70);
    // The next level loads 40 steps after the gate is entered. One step earlier the level number
    // must still be 3.
    Step(kStepsPerUnit - 1);
    EXPECT_EQ(GameManager::Instance().LevelTimeChallenge(), 3);
    Step(1);
    EXPECT_EQ(GameManager::Instance().LevelTimeChallenge(), 4);
    EXPECT_EQ(world().activeSceneName(), "01_time");
    // A frame of zero length lets the new scene build its board without running its clock, so the
    // start value of 60 can be read exactly.
    world().Frame(0);
    // Level 4 gives a side of 4 + 7 = 11, the first size with a skull.
    EXPECT_EQ(gm()->boardSize, 11);
    EXPECT_FLOAT_EQ(gm()->timeToComplete, 60);
    EXPECT_FALSE(gm()->enteredGate);
    EXPECT_EQ(GameManager::Instance().Score(), 70);
    EXPECT_EQ(Count("Skull"), 1);
    EXPECT_TRUE(gm()->bombButtonInst) << "every level brings a bomb";
}

TEST_F(TimeChallengeTest, HudShowsLevelScoreBestAndClock) {
    // The best score is well above the 25 points added below, so it has to show unchanged.
    PlayerPrefsManager::SetHighscore(310);
    LoadLevel(4);
    GameManager::Instance().AddScore(25);
    Step(1);
    EXPECT_EQ(TextOf("LevelText"), "Level: 4");
    EXPECT_EQ(TextOf("ScoreText"), "Score: 25");
    EXPECT_EQ(TextOf("BestScoreText"), "YOUR BEST: 310");
    // Level 4 starts at 60 and one step has passed. The texts further down show that whole numbers
    // appear without decimals and that no trailing zeros are added.
    EXPECT_EQ(TextOf("ClockText"), "59.975");
    for (const auto& [value, text] : {std::pair{30.f, "30"}, std::pair{29.975f, "29.975"},
                                      std::pair{0.5f, "0.5"}, std::pair{0.f, "0"}})
        EXPECT_EQ(DisplayTimeLevel::FloatText(value), text);
}

TEST_F(TimeChallengeTest, BombButtonArmsAndDisarms) {
    LoadLevel(1);
    engine::Object* button = gm()->bombButtonInst.get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name, "BombButton");
    EXPECT_EQ(button->parent(), world().Find("Canvas"));
    auto* anim = button->GetComponent<engine::Animator>();
    EXPECT_FALSE(gm()->isBombReady);
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
    // The button's animator is read after a step, which gives the armed state time to reach it.
    Step(1);
    EXPECT_TRUE(gm()->isBombReady);
    EXPECT_TRUE(anim->GetBool("bombReady"));
    EXPECT_TRUE(
        button->GetComponentInChildren<engine::ui::UiText>()->gameObject().ActiveInHierarchy())
        << "the armed bomb shows its hint";
    // The same button works as a switch: a second click disarms the bomb and does not use it up.
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Step(1);
    EXPECT_FALSE(gm()->isBombReady);
    EXPECT_FALSE(anim->GetBool("bombReady"));
}

TEST_F(TimeChallengeTest, ArmedBombGoesOffOnABoulderOrWallOnly) {
    // Cells along y = 1: soil at 2, a diamond at 3, brick at 4, the boulder at 5, nothing at 6 and
    // a wall at 7.
    Load("mode time\nmap\n#########\n#P.*#o =#\n#########\n");
    Step(1);
    ASSERT_TRUE(gm()->bombButtonInst);
    gm()->bombButtonInst->GetComponent<engine::ui::Button>()->onClick.Invoke();
    // Tapping a cell the bomb cannot blow up must leave it armed, so a missed tap does not cost
    // the player the bomb. The boulder at 5 is left out, since it would set the bomb off.
    for (const Cell& c : {Cell{2, 1}, Cell{3, 1}, Cell{4, 1}, Cell{6, 1}}) {
        Tap(float(c.first), float(c.second));
        EXPECT_TRUE(gm()->isBombReady) << c.first << ": soil, diamond, brick or nothing";
    }
    // Only this tap hits something the bomb works on. It disarms at once, while the button goes in
    // the next step.
    Tap(7, 1);
    EXPECT_FALSE(gm()->isBombReady);
    Step(1);
    EXPECT_FALSE(gm()->bombButtonInst) << "the bomb is used up for this level";
    Step(4);
    EXPECT_EQ(Count("Wall"), 0);
    EXPECT_EQ(Count("Stone"), 1) << "two cells off, the boulder stays";
}

TEST_F(TimeChallengeTest, HelpFreezesTheFirstLevelUntilClosedOnce) {
    ForgetHelp();
    LoadLevel(2);
    EXPECT_FALSE(gm()->helpImageInst) << "level 2 has no help";
    EXPECT_EQ(engine::Time::timeScale(), 1);

    LoadLevel(1);
    ASSERT_TRUE(gm()->helpImageInst);
    EXPECT_EQ(gm()->helpImageInst->parent(), world().Find("Canvas"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // At a time scale of 0 a whole unit of steps must leave the clock at its full 30.
    Step(kStepsPerUnit);
    EXPECT_FLOAT_EQ(gm()->timeToComplete, 30) << "the clock waits for the help";
    // The pause key closes the help; it does not pause or unfreeze the play behind it.
    engine::Input::SetKey(engine::Key::Pause, true);
    Step(1);
    engine::Input::SetKey(engine::Key::Pause, false);
    // One press has to do three things: close the help, let time run again and store that it was
    // seen. An open pause panel would mean the same press was used twice.
    EXPECT_FALSE(gm()->helpImageInst);
    EXPECT_FALSE(world().Find("PausePanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetHelpDone(), 1);
    Step(kStepsPerUnit);
    EXPECT_LT(gm()->timeToComplete, 30);

    // Level 1 again with the same store, so the stored mark alone keeps the help from coming back.
    LoadLevel(1);
    EXPECT_FALSE(gm()->helpImageInst) << "once closed, the help stays away";
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TimeChallengeTest, HelpClosesWithItsButton) {
    ForgetHelp();
    LoadLevel(1);
    // The button exists only while the help is up, so finding it also shows that the help was
    // opened.
    engine::Object* done = world().Find("HelpDoneButton");
    ASSERT_NE(done, nullptr);
    done->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Step(1);
    EXPECT_FALSE(gm()->helpImageInst);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetHelpDone(), 1);
}

}  // namespace
