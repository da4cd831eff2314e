#pragma once
#include "platform/core/Object.h"

class MainMenuManager;

// The panels of the main menu, each built hidden or shown as the menu decides.
namespace shell::menu {

engine::Object* ClassicLevelPanel(engine::Object* canvas, MainMenuManager* menu);
engine::Object* OptionsPanel(engine::Object* canvas, MainMenuManager* menu);
engine::Object* RankingPanel(engine::Object* canvas, MainMenuManager* menu);
engine::Object* ChangeNamePanel(engine::Object* canvas, MainMenuManager* menu);
engine::Object* RatePanel(engine::Object* canvas);
// Asks whether to leave the game; Enter says yes, the back key no.
engine::Object* QuitPanel(engine::Object* canvas, MainMenuManager* menu);

}  // namespace shell::menu
