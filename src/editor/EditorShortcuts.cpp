/*
 * Turns key presses into calls on the level manager, the touch panel, the stop button and the
 * look-around zoom. Update first checks that a board is open and idle and that nothing else has
 * the keys, then runs either WhileEditing or WhileTesting. The same key can therefore mean
 * different things in the two modes.
 */
#include "editor/EditorShortcuts.h"

#include "editor/LevelGeneratorManager.h"
#include "editor/StopTestButton.h"
#include "editor/TouchPanelGameGenerator.h"
#include "editor/ZoomInOut.h"
#include "platform/core/Input.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiSystem.h"

using engine::Input;
using engine::Key;

namespace {

// Pairs a key with the tool id passed to SetActiveElement; two keys may share a tool.
struct ToolKey {
    Key key;
    int tool;
};

// The number row left to right picks the palette left to right.
constexpr ToolKey kToolKeys[] = {
    {Key::Grave, TouchPanelGameGenerator::kCameraTool},
    {Key::Digit1, 1},
    {Key::Digit2, 2},
    {Key::Digit3, 3},
    {Key::Digit4, 4},
    {Key::Digit5, 5},
    {Key::Digit6, 6},
    {Key::Digit7, 7},
    {Key::Digit8, 8},
    {Key::Digit9, 9},
    {Key::Digit0, 10},
    {Key::Minus, 11},
    {Key::Equals, 12},
    {Key::Delete, TouchPanelGameGenerator::kEraserTool},
    {Key::Pause, TouchPanelGameGenerator::kCameraTool},
};

// True as soon as one UI system has a focused item; without this, digits typed into a field would
// also switch tools.
bool TypingInAField() {
    for (auto* system : engine::FindObjectsOfType<engine::ui::UiSystem>())
        if (system->focused()) return true;
    return false;
}

}  // namespace

void EditorShortcuts::Start() {
    levelGeneratorManager = engine::FindObjectOfType<LevelGeneratorManager>();
    touchPanel = engine::FindObjectOfType<TouchPanelGameGenerator>();
    // Copied from the manager, whose Awake must already have filled it in; otherwise the stop key
    // would do nothing.
    stopTestButton = levelGeneratorManager ? levelGeneratorManager->stopTestButton : nullptr;
    zoomInOut = engine::FindObjectOfType<ZoomInOut>();
}

void EditorShortcuts::Update() {
    LevelGeneratorManager* editor = levelGeneratorManager.get();
    if (!editor || !editor->HasOpenBoard() || editor->IsBusy()) return;
    if (engine::ui::FocusScope::AnyOpen() || TypingInAField()) return;
    if (editor->IsEditing())
        WhileEditing();
    else
        WhileTesting();
}

void EditorShortcuts::WhileEditing() {
    LevelGeneratorManager& editor = *levelGeneratorManager;
    // If several tool keys go down in one frame, each is applied in table order and the last one
    // stays selected.
    for (const ToolKey& k : kToolKeys)
        if (Input::KeyPressedThisFrame(k.key) && touchPanel) touchPanel->SetActiveElement(k.tool);
    if (Input::KeyPressedThisFrame(Key::Undo)) editor.Undo();
    if (Input::KeyPressedThisFrame(Key::Redo)) editor.Redo();
    if (Input::KeyPressedThisFrame(Key::Save)) editor.SaveScene();
}

void EditorShortcuts::WhileTesting() {
    // Stopping the test ends this frame's handling, so the look-around keys are not read as well.
    if (Input::KeyPressedThisFrame(Key::Pause) && stopTestButton) {
        stopTestButton->Switch();
        return;
    }
    if (!zoomInOut) return;
    // The flag is set on press and cleared on release, so it stays true for as long as the key is
    // held.
    if (Input::KeyPressedThisFrame(Key::WholeBoard)) zoomInOut->isZooming = true;
    if (Input::KeyReleasedThisFrame(Key::WholeBoard)) zoomInOut->isZooming = false;
}
