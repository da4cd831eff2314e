/*
 * Ends plays in different ways and checks the recorded cause and the line shown for it on the
 * game-over panel. The table test loads one board per cause, plays until the game is over, waits
 * for the panel and compares its text with the translation. The other tests cover a second cause,
 * an end without a cause and a hit paid with an extra life.
 */
#include <gtest/gtest.h>

#include "gameplay/DeathCauseText.h"
#include "gameplay/GameplayManager.h"
#include "platform/ui/UiText.h"
#include "settings/Constans.h"
#include "support/BoardFixture.h"

namespace {

class DeathCauseTest : public BoardFixture {
protected:
    // The cause line of the game-over panel once it shows, "<hidden>" when the panel hides it.
    std::string CauseShown() const {
        // Returns at the first object found, so the text after the loop means that no panel
        // exists.
        for (engine::Object* o : Named("DeathCauseText"))
            return o->ActiveInHierarchy() ? o->GetComponent<engine::ui::UiText>()->text
                                          : "<hidden>";
        return "<no panel>";
    }
    void PlayUntilThePanel(int maxSteps) {
        ASSERT_TRUE(StepUntil([this] { return gm()->isGameOver; }, maxSteps));
        // The panel comes 1.5 s after the end.
        Step(61);
    }
};

struct CauseCase {
    const char* name;
    const char* board;
    const char* press;  // a direction held from the start, or null
    DeathCause cause;
};

// Only the lava board needs a held key, since the other dangers reach a digger who stands still.
const CauseCase kCases[] = {
    {"a falling stone", "map\n###\n#o#\n# #\n#P#\n###\n", nullptr, DeathCause::Crushed},
    {"a falling diamond", "map\n###\n#*#\n# #\n#P#\n###\n", nullptr, DeathCause::Crushed},
    {"a spider", "map\n######\n#P  S#\n######\n", nullptr, DeathCause::Caught},
    {"lava", "map\n####\n#PL#\n####\n", "right", DeathCause::Burnt},
    {"the clock", "mode time\nmap\n####\n#P #\n####\n", nullptr, DeathCause::OutOfTime},
    {"a spider in a players' level", "mode player\nmap\n######\n#P  S#\n######\n", nullptr,
     DeathCause::Caught},
};

TEST_F(DeathCauseTest, TheGameOverPanelSaysWhatEndedThePlay) {
    for (const CauseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Load(c.board);
        Step(1);
        if (c.press) Press(c.press);
        // The time challenge's first clock runs 30 seconds.
        PlayUntilThePanel(40 * 31);
        EXPECT_EQ(gm()->deathCause, c.cause);
        const std::string key = DeathCauseText::KeyOf(c.cause);
        // An empty translation would let an empty cause line pass the comparison below.
        ASSERT_FALSE(Constans::GetTranslation(key).empty()) << key;
        EXPECT_EQ(CauseShown(), Constans::GetTranslation(key));
    }
}

TEST_F(DeathCauseTest, TheFirstCauseIsKeptAndAnEndWithoutOneShowsNoLine) {
    Load("map\n#####\n#P  #\n#####\n");
    Step(1);
    gm()->GameOverBy(DeathCause::Burnt);
    gm()->GameOverBy(DeathCause::Crushed);
    EXPECT_EQ(gm()->deathCause, DeathCause::Burnt);

    Load("mode player\nmap\n#####\n#P  #\n#####\n");
    Step(1);
    gm()->GameOver();
    // The game is already over, so one step is limit enough.
    PlayUntilThePanel(1);
    EXPECT_EQ(CauseShown(), "<hidden>");
}

TEST_F(DeathCauseTest, AHitPaidWithAnExtraLifeNamesNoCause) {
    Load("lives 1\nmap\n###\n#o#\n# #\n#P#\n###\n");
    // One second gives the stone time to fall the two cells and hit.
    Step(40);
    EXPECT_FALSE(gm()->isGameOver);
    EXPECT_EQ(gm()->deathCause, DeathCause::None);
}

}  // namespace
