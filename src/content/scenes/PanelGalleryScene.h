#pragma once

namespace content {
// Registers the scenes "gallery_" followed by a UI template's name ("gallery_PausePanel"):
// classic level 1 with that template shown over it once the play has started, to look a panel
// over in a real window without playing up to it.
void RegisterPanelGalleryScenes();
}  // namespace content
