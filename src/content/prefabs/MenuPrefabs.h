#pragma once

namespace content {

// The main menu's templates: the classic level button.
void RegisterMenuPrefabs();

}  // namespace content
