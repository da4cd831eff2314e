#pragma once
#include "pixelart/SpriteSet.h"

namespace content::art {

// The level editor's icons (white on transparent, for tinting by the UI: "UI/Move", "UI/Eraser",
// "UI/ZoomIn", "UI/ZoomOut", "UI/Stop", "UI/Save", "UI/Exit", "UI/Undo", "UI/Redo", "UI/Edit",
// "UI/Delete", "UI/Public", "UI/Plus", "UI/Share", "UI/Check", "UI/Cross") and the grid it draws
// the board on
// ("Editor/Grid", drawn as it should look).
void AddEditorArt(pixelart::SpriteSet& set);

}  // namespace content::art
