/*
 * Checks the lesson line shown at the start of a numbered level: its text, its four seconds, and
 * what removes, holds or hides it. The level number is passed to the fixture's load call, and the
 * line is found afterwards among the scene's objects. Times are counted in frames of 0.025 s. The
 * last case plays nothing and goes through the translation tables instead.
 */
#include <gtest/gtest.h>

#include "gameplay/GameplayManager.h"
#include "gameplay/LessonText.h"
#include "platform/core/Input.h"
#include "platform/ui/UiText.h"
#include "settings/Constans.h"
#include "support/BoardFixture.h"

namespace {

class LessonTextTest : public BoardFixture {
protected:
    // The lesson line on the canvas, or null.
    engine::Object* Lesson() const {
        // An object already marked for destruction may still be found by name, so it is skipped
        // and counts as gone.
        for (engine::Object* o : Named("LessonText"))
            if (!o->IsPendingDestroy()) return o;
        return nullptr;
    }
    std::string LessonShown() const {
        engine::Object* o = Lesson();
        // No lesson gives an empty text. A missing translation could match that by accident, which
        // is why the first test asserts that its translation is not empty.
        return o ? o->GetComponentInChildren<engine::ui::UiText>()->text : "";
    }
};

const char* kBoard = "map\n#######\n#P   G#\n#######\n";
// Four seconds of play at 40 steps a second.
constexpr int kFourSeconds = 160;

TEST_F(LessonTextTest, ALevelShowsItsLessonForFourSecondsWhileTheClockRuns) {
    Load(kBoard, 2);
    Step(1);
    ASSERT_FALSE(Constans::GetTranslation("lesson_2").empty());
    EXPECT_EQ(LessonShown(), Constans::GetTranslation("lesson_2"));
    // This makes 159 frames, or 3.975 s, and the lesson must still be there; the single frame
    // further down completes the 160.
    Step(kFourSeconds - 2);
    EXPECT_NE(Lesson(), nullptr);
    EXPECT_GT(gm()->TimeElapsedClassic(), 3.9f) << "the clock ran meanwhile";
    Step(1);
    EXPECT_EQ(Lesson(), nullptr) << "gone after four seconds";
}

TEST_F(LessonTextTest, TheFirstMoveTakesTheLessonAway) {
    Load(kBoard, 3);
    // Ten frames are a quarter of a second, so it is the move and not the elapsed time that
    // removes the lesson.
    Step(10);
    ASSERT_NE(Lesson(), nullptr);
    Press("right");
    Step(1);
    EXPECT_EQ(Lesson(), nullptr);
}

TEST_F(LessonTextTest, APauseHoldsTheLesson) {
    Load(kBoard, 1);
    Step(1);
    engine::Time::SetTimeScale(0);
    // Eight seconds' worth of frames, twice the lesson's life, pass while the scaled time stands
    // still.
    Step(2 * kFourSeconds);
    EXPECT_NE(Lesson(), nullptr);
    // The time scale is global, so it is put back to 1 before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(LessonTextTest, TheLessonStepsAsideWhileTheWholeBoardIsShown) {
    Load(kBoard, 1);
    Step(1);
    auto shown = [this] {
        // Reads whether the text component is enabled. The lesson object itself stays alive while
        // hidden, and this lookup needs it to.
        return Lesson()->GetComponentInChildren<engine::ui::UiText>()->enabled();
    };
    ASSERT_TRUE(shown());
    engine::Input::SetKey(engine::Key::WholeBoard, true);
    Step(2);
    EXPECT_FALSE(shown()) << "it would hide the board's top row";
    engine::Input::SetKey(engine::Key::WholeBoard, false);
    Step(1);
    EXPECT_TRUE(shown()) << "back while its four seconds last";
}

TEST_F(LessonTextTest, OnlyANumberedLevelWithALessonShowsOne) {
    // Level 0 and level 99 have no lesson. The other two rows use level 1, which has one in the
    // classic mode, so there it must be the mode that keeps it away.
    const struct {
        const char* mode;
        int level;
    } cases[] = {{"classic", 0}, {"classic", 99}, {"time", 1}, {"player", 1}};
    for (const auto& c : cases) {
        Load(std::string("mode ") + c.mode + "\n" + kBoard, c.level);
        Step(1);
        EXPECT_EQ(Lesson(), nullptr) << c.mode << " " << c.level;
    }
}

TEST_F(LessonTextTest, EveryLevelUpToNineteenHasAShortLessonInEveryLanguage) {
    for (const auto& [language, texts] : Constans::TRANSLATIONS())
        for (int level = 1; level <= 19; ++level) {
            auto it = texts.find(LessonText::KeyOf(level));
            ASSERT_NE(it, texts.end()) << language << " " << level;
            EXPECT_FALSE(it->second.empty());
            // Two lines of the lesson's plate at most.
            EXPECT_LE(it->second.size(), 2u * 60u * (language == "ru" ? 2 : 1))
                << language << " " << level;
        }
}

}  // namespace
