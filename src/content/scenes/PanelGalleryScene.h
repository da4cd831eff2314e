#pragma once

namespace content {
// Registers the scenes "gallery_" followed by a UI template's name and, optionally, "_" and a
// classic level number ("gallery_PausePanel", "gallery_PausePanel_3"): that level's board (or
// the first level's) with the template shown over it once the play has started, to look a panel
// over in a real window without playing up to it. The play counts as no numbered level.
void RegisterPanelGalleryScenes();
}  // namespace content
