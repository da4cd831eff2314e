#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/services/PreferencesStore.h"

namespace engine::web {

// Hooks the engine's services to the browser that runs the web build: the clipboard, the share
// sheet (where the browser has one), links in a new tab, no quitting (a page cannot close its
// tab) and the page's calls into the game.
// (Whether the browser is online is NetworkUp.)
void InstallBrowserServices();

// The preferences kept in the browser's IndexedDB (loaded by the page before the game starts).
std::unique_ptr<PreferencesStore> OpenBrowserPreferences();

// The server the page came from: the folder above the page's play/ folder, so the game talks
// to the server that serves it (same origin). Ends in "/".
std::string PageServerUrl();

// The options the page's address gives the game ("?scene=01_level_3" gives --scene
// 01_level_3). Only the scene is taken: a link must not point the game at another server.
std::vector<std::string> PageArguments();

}  // namespace engine::web
