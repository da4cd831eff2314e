#pragma once

namespace content {
// Registers the level editor's scene "01_generator".
void RegisterEditorScene();
}  // namespace content
