#pragma once

namespace content {
// Registers the editor's panels: "Prefabs/FenceInputPanel", "Prefabs/GateInputPanel",
// "Prefabs/MenuPanelChooseLevelToEdit" with its row "Prefabs/UserLevelsHolderEditDelete", and
// the tutorial "Prefabs/EditorTutorialPanel".
void RegisterEditorPrefabs();
void RegisterEditorTutorialPrefab();
}  // namespace content
