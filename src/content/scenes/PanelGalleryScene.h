#pragma once

namespace content {
// Registers the scenes "gallery_" followed by a UI template's name and, optionally, "_" and a
// classic level number ("gallery_PausePanel", "gallery_LevelClassicCompleted_3"): that level
// (or the first) with the template shown over it once the play has started, to look a panel
// over in a real window without playing up to it.
void RegisterPanelGalleryScenes();
}  // namespace content
