/*
 * Checks that a prompt's label follows the input in use: it shows the text of keysKey until a
 * touch is noted, and that of touchKey from the next frame on.
 */
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/UiText.h"
#include "settings/Constans.h"
#include "settings/TranslateByInput.h"

namespace {

TEST(TranslateByInputTest, NamesTheKeysOnADesktopAndTheTapsOnceATouchIsSeen) {
    // Touch state is shared by the whole process, so a touch noted by an earlier test would spoil
    // the first check.
    engine::Input::Reset();
    engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    engine::World world;
    engine::Object* o = world.CreateObject("Prompt");
    auto* text = o->AddComponent<engine::ui::UiText>();
    auto* prompt = o->AddComponent<TranslateByInput>();
    prompt->touchKey = "bomb_ready";
    prompt->keysKey = "bomb_ready_keys";
    world.Frame(0.025);
    EXPECT_EQ(text->text, Constans::GetTranslation("bomb_ready_keys"));
    engine::Input::NoteTouch();
    world.Frame(0.025);
    EXPECT_EQ(text->text, Constans::GetTranslation("bomb_ready"));
    engine::Input::Reset();
}

}  // namespace
