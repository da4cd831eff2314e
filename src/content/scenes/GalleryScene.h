#pragma once

namespace content {
// Registers the scene "gallery": every sprite animation in a labelled grid beside one of each
// UI widget, to look the art and the toolkit over in a real window.
void RegisterGalleryScene();
}  // namespace content
