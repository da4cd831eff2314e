#pragma once

namespace shell {

// "00_start", the main menu, registered first so that it is the first scene of the build.
void RegisterMainMenuScene();
// "01_loading_level", the loading screen between the menu and a classic level.
void RegisterLoadingScene();

}  // namespace shell
