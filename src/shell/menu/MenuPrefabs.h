#pragma once

namespace shell {

// The main menu's templates: the classic level button.
void RegisterMenuPrefabs();

}  // namespace shell
