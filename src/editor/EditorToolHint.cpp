/*
 * Keeps a text line in step with the touch panel's selected tool and shows it only while a board
 * is open. Update compares the tool with the last one written and looks up translations only when
 * it differs.
 */
#include "editor/EditorToolHint.h"

#include <string>

#include "editor/LevelGeneratorManager.h"
#include "editor/TextFill.h"
#include "editor/TouchPanelGameGenerator.h"
#include "settings/Constans.h"

void EditorToolHint::Start() {
    text = gameObject().GetComponent<engine::ui::UiText>();
    touchPanel = engine::FindObjectOfType<TouchPanelGameGenerator>();
    levelGeneratorManager = engine::FindObjectOfType<LevelGeneratorManager>();
}

void EditorToolHint::Update() {
    if (!text || !touchPanel) return;
    const bool shown = levelGeneratorManager && levelGeneratorManager->HasOpenBoard();
    // Set before the early return below, because a board can open or close while the tool stays
    // the same.
    text->SetEnabled(shown);
    const int tool = touchPanel->ActiveElementId();
    if (tool == shownTool_) return;
    shownTool_ = tool;
    if (tool <= TouchPanelGameGenerator::kCameraTool) {
        text->text = Constans::GetTranslation("editor_tool_camera");
    } else if (level::ByRecordId(tool)) {
        // Puts the element's translated name into the "name" slot of the translated sentence.
        text->text = Fill(Constans::GetTranslation("editor_draw"), "name",
                          Constans::GetTranslation("editor_element_" + std::to_string(tool)));
    } else {
        text->text = Constans::GetTranslation("editor_tool_eraser");
    }
}
