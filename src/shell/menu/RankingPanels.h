#pragma once
#include "platform/core/Object.h"

// The rankings of the main menu: the best-players list of the ranking panel, and the top-100
// panel with a button per classic level and one for the time challenge.
namespace shell::menu {

// The best players by stars or by score, filling `area` (the ranking panel's body above its
// buttons): the list's title and its switch above the rows.
void BestPlayersList(engine::Object* area);

// Shows the top-100 panel ("Prefabs/Top100Ranking") over the menu; its close button and the
// back key remove it again.
void OpenTop100Panel();

// "Prefabs/Top100Ranking" and the rows of the best-players lists, "Prefabs/BestPlayerStarsRow"
// and "Prefabs/BestPlayerScoreRow".
void RegisterRankingPrefabs();

}  // namespace shell::menu
