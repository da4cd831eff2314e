#pragma once

namespace shell {
// Registers the players' challenge browser, scene "01_level_player_challenge", and its row
// template "Prefabs/UserLevelHolder".
void RegisterPlayersChallengeScene();
}  // namespace shell
