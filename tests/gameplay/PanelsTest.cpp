/*
 * Opens the pause and game-over panels through buttons, keys or the gameplay manager, and checks
 * when they appear, when time freezes and what their buttons lead to. The tests count frames of
 * 0.025 s, because the delays matter: the freeze comes 0.4 s after a pause and the game-over panel
 * 1.5 s after the end. Both delays can overlap, and time scale and game progress outlive a scene,
 * so several cases follow them across a restart.
 */
#include <gtest/gtest.h>

#include "gameplay/GameManager.h"
#include "gameplay/GameOverPanelManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PausePanelManager.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "support/BoardFixture.h"

using engine::Input;
using engine::Key;

namespace {

class PanelsTest : public BoardFixture {
protected:
    // A panel waiting to be destroyed counts as closed, so a check right after closing does not
    // find it. Without a canvas the answer is null as well.
    engine::Object* Hud(const std::string& name) const {
        engine::Object* canvas = engine::World::Current().Find("Canvas");
        if (!canvas) return nullptr;
        for (auto* child : canvas->children())
            if (child->name == name && !child->IsDestroyed() && !child->IsPendingDestroy())
                return child;
        return nullptr;
    }
    // Clicks the button of this name somewhere under the object.
    static void Click(engine::Object* under, const std::string& name) {
        ASSERT_NE(under, nullptr);
        // Searches depth first. A name found nowhere clicks nothing and raises no failure here;
        // the caller notices it by the missing effect.
        for (auto* child : under->children()) {
            if (child->name == name) {
                child->GetComponent<engine::ui::Button>()->onClick.Invoke();
                return;
            }
            Click(child, name);
        }
    }
    // A full tap takes two frames, one with the key down and one with it up, so the next call
    // counts as a new press.
    void Key(engine::Key k) {
        Input::SetKey(k, true);
        Step(1);
        Input::SetKey(k, false);
        Step(1);
    }
    static float Scale() { return engine::Time::timeScale(); }
};

const char* kBoard = "map\n######\n#P   #\n######\n";

TEST_F(PanelsTest, PauseButtonFreezesAfterFourTenthsAndResumeLetsThePlayRunOn) {
    Load(kBoard);
    Step(1);
    Hud("PauseButton")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    ASSERT_NE(Hud("PausePanel"), nullptr);
    // 15 frames are 0.375 s, still short of the delay; the sixteenth reaches 0.4 s and time stops.
    Step(15);
    EXPECT_EQ(Scale(), 1);
    Step(1);
    EXPECT_EQ(Scale(), 0);
    const float frozenAt = gm()->TimeElapsedClassic();
    Step(10);
    // Exact equality is meant: at time scale 0 nothing may be added to the clock.
    EXPECT_EQ(gm()->TimeElapsedClassic(), frozenAt);
    Click(Hud("PausePanel"), "ResumeButton");
    EXPECT_EQ(Scale(), 1);
    Step(1);
    EXPECT_EQ(Hud("PausePanel"), nullptr);
    EXPECT_GT(gm()->TimeElapsedClassic(), frozenAt);
}

TEST_F(PanelsTest, AResumeWithinTheDelayCancelsTheFreeze) {
    Load(kBoard);
    Step(1);
    gm()->ShowPausePanel();
    // Resumes after 0.125 s, while the freeze is still pending. The 20 frames that follow go past
    // the moment at which it would have struck.
    Step(5);
    Click(Hud("PausePanel"), "ResumeButton");
    Step(20);
    EXPECT_EQ(Scale(), 1) << "the play runs on after an early resume";
}

// A pause pressed just before the game-over panel appears freezes the play with that panel on
// screen; the panel's restart sets no time scale, and the new play must run all the same.
TEST_F(PanelsTest, APanelLeftWhileFrozenLeadsIntoARunningScene) {
    Load(kBoard);
    Step(1);
    gm()->GameOver();
    // The pause comes 50 frames after the game over. The game-over panel appears at frame 60 and
    // the freeze at about frame 66, so after 70 frames both have happened and the panel stands in
    // a frozen scene.
    Step(50);
    gm()->ShowPausePanel();
    Step(20);
    ASSERT_NE(Hud("GameOverPanel"), nullptr);
    ASSERT_EQ(Scale(), 0);
    Click(Hud("GameOverPanel"), "RestartButton");
    Step(1);
    EXPECT_EQ(Scale(), 1);
    Step(10);
    EXPECT_GT(gm()->TimeElapsedClassic(), 0) << "the restarted play counts its time";
}

TEST_F(PanelsTest, KeysOpenAndCloseThePauseAndWorkThePanels) {
    Load(kBoard);
    Step(1);
    Key(Key::Pause);
    ASSERT_NE(Hud("PausePanel"), nullptr);
    Step(20);
    EXPECT_EQ(Scale(), 0);
    // Escape backs out of the pause panel; Enter takes its default button, resume, too.
    Key(Key::Pause);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Hud("PausePanel"), nullptr);
    Key(Key::Pause);
    Step(20);
    Key(Key::Enter);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Hud("PausePanel"), nullptr);
}

TEST_F(PanelsTest, GameOverShowsItsPanelPerModeAfterOneAndAHalfSeconds) {
    // Classic and time challenge share one panel, the players' levels have their own. The third
    // column makes sure that the wrong one does not appear as well.
    const struct {
        const char* mode;
        const char* panel;
        const char* other;
    } cases[] = {{"classic", "GameOverPanel", "PlayerLevelGameOver"},
                 {"time", "GameOverPanel", "PlayerLevelGameOver"},
                 {"player", "PlayerLevelGameOver", "GameOverPanel"}};
    for (const auto& c : cases) {
        Load(std::string("mode ") + c.mode + "\n" + kBoard);
        Step(1);
        gm()->GameOver();
        // 59 frames are 1.475 s, one short of the delay; the next one reaches 1.5 s.
        Step(59);
        EXPECT_EQ(Hud(c.panel), nullptr) << c.mode;
        Step(1);
        EXPECT_NE(Hud(c.panel), nullptr) << c.mode;
        EXPECT_EQ(Hud(c.other), nullptr) << c.mode;
    }
}

TEST_F(PanelsTest, TheGameOverPanelShowsScoresInTheTimeChallengeOnly) {
    for (bool time : {false, true}) {
        Load(std::string(time ? "mode time\n" : "") + kBoard);
        Step(1);
        gm()->GameOver();
        Step(61);
        auto* manager = Hud("GameOverPanel")->GetComponent<GameOverPanelManager>();
        // The two parts exclude each other: scores in the time challenge, the level text
        // otherwise.
        EXPECT_EQ(manager->scoreTexts->activeSelf(), time);
        EXPECT_EQ(manager->levelText->activeSelf(), !time);
    }
}

TEST_F(PanelsTest, RestartFromPauseKeepsTheRunButGameOverStartsANewGame) {
    GameManager& game = GameManager::Instance();
    Load(kBoard);
    Step(1);
    // Level 3 and score 40 differ from the 1 and 0 of a new game, so a reset cannot be mistaken
    // for a kept run.
    game.SetLevelNo(3);
    game.AddScore(40);
    gm()->ShowPausePanel();
    Step(20);
    // The object's id tells a rebuilt scene from the old one, since the name of the scene is the
    // same before and after.
    unsigned long long before = gm()->object()->id();
    Click(Hud("PausePanel"), "RestartButton");
    EXPECT_EQ(Scale(), 1);
    Step(1);
    EXPECT_NE(gm()->object()->id(), before) << "the scene was loaded again";
    EXPECT_EQ(engine::World::Current().activeSceneName(), "01_level_1");
    EXPECT_EQ(game.LevelTimeChallenge(), 3);
    EXPECT_EQ(game.Score(), 40);

    Step(1);
    gm()->GameOver();
    Step(61);
    // Taken again because the first restart replaced the manager; the earlier id would differ in
    // any case and prove nothing.
    before = gm()->object()->id();
    Click(Hud("GameOverPanel"), "RestartButton");
    Step(1);
    EXPECT_NE(gm()->object()->id(), before);
    EXPECT_EQ(game.LevelTimeChallenge(), 1);
    EXPECT_EQ(game.Score(), 0);
}

TEST_F(PanelsTest, EnterOnTheGameOverPanelRestarts) {
    Load(kBoard);
    Step(1);
    gm()->GameOver();
    Step(61);
    unsigned long long before = gm()->object()->id();
    // The tap steps two frames, which is enough for the requested scene to be loaded before the
    // ids are compared.
    Key(Key::Enter);
    EXPECT_NE(gm()->object()->id(), before);
    EXPECT_EQ(Hud("GameOverPanel"), nullptr);
}

}  // namespace
