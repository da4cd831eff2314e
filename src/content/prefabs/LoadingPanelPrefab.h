#pragma once

namespace content {
// Registers "Prefabs/LoadingPanel": the please-wait panel over a scene that waits for the
// server, with its text first among its texts, a turning diamond and a hidden way out
// (LoadingPanelManager).
void RegisterLoadingPanelPrefab();
}  // namespace content
