#pragma once

namespace content {
// Registers the time challenge's UI templates: "Prefabs/TimeSlider" (the clock with the level
// and score), "Prefabs/BombButton" and "Prefabs/HelpImage".
void RegisterTimeChallengePrefabs();
}  // namespace content
