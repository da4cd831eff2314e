#pragma once

namespace content {
// Registers the HUD templates of a play: "Prefabs/ButtonsPanel", "Prefabs/PauseButton",
// "Prefabs/HowMuchToCollectText", "Prefabs/TimeText", "Prefabs/ExtraLiveHolder" and
// "Prefabs/PopupTextParent".
void RegisterHudPrefabs();
}  // namespace content
