#include "editor/TouchPanelGameGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/CameraInEditorMode.h"
#include "editor/LevelGeneratorManager.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

using engine::Input;

namespace {

level::Cell RoundedPosition(engine::Vec2 p) {
    // Halves go to the even neighbour.
    return {int(std::nearbyint(p.x)), int(std::nearbyint(p.y))};
}

}  // namespace

void TouchPanelGameGenerator::Start() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    levelGeneratorManager = engine::FindObjectOfType<LevelGeneratorManager>();
    diamondsToOpenFencePanel = engine::Resources::Load("Prefabs/FenceInputPanel");
    diamondsToOpenGate = engine::Resources::Load("Prefabs/GateInputPanel");
    canvas = engine::World::Current().Find("Canvas");
}

bool TouchPanelGameGenerator::PressIsOnBoard() const {
    return pressOnBoard_ && Input::PointerHeld();
}

bool TouchPanelGameGenerator::PointerIsOverSurface() const {
    auto* system = canvas ? canvas->GetComponent<engine::ui::UiSystem>() : nullptr;
    return system && IsActiveAndEnabled() &&
           system->Raycast({Input::PointerX(), Input::PointerY()}) == object();
}

void TouchPanelGameGenerator::OnPointerDown(engine::Vec2 point) {
    isDrawing = true;
    oldDrawingPosition.reset();
    pressOnBoard_ = true;
    gesture_ = false;
    pressPoint_ = point;
    // The pressed cell is drawn at once: a quick click can be let go within the same frame.
    if (activeElementId_ > 0) DrawOnBoard();
}

void TouchPanelGameGenerator::EndStroke() {
    isDrawing = false;
    oldDrawingPosition.reset();
    if (levelGeneratorManager) levelGeneratorManager->EndStroke();
}

void TouchPanelGameGenerator::OnPointerUp() {
    EndStroke();
    isClicking = false;
    pressOnBoard_ = false;
}

void TouchPanelGameGenerator::OnPointerExit() {
    EndStroke();
}

void TouchPanelGameGenerator::OnPointerClick() {
    if (gesture_) return;
    // A press that dragged the view is no tap on what lies under its end.
    const engine::Vec2 moved = engine::Vec2{Input::PointerX(), Input::PointerY()} - pressPoint_;
    const float threshold =
        engine::ui::UiSystem::kDragThreshold * engine::ui::Canvas::WindowScale();
    if (moved.SqrMagnitude() < threshold * threshold) isClicking = true;
}

void TouchPanelGameGenerator::OnWheel(float amount) {
    if (!gameplayManager || !gameplayManager->isEditorMode) return;
    auto* camera = engine::FindObjectOfType<CameraInEditorMode>();
    if (camera) camera->ZoomBy(-amount * kWheelZoomStep, {Input::PointerX(), Input::PointerY()});
}

void TouchPanelGameGenerator::Update() {
    DrawOnBoard();
    // A click is a tap in the frame it comes or never: one made while drawing would otherwise
    // wait, and open a count panel under the pointer whenever the camera tool is picked later.
    isClicking = false;
}

void TouchPanelGameGenerator::DrawOnBoard() {
    LevelGeneratorManager* editor = levelGeneratorManager.get();
    if (!editor) return;
    if (Input::GestureHeld() && isDrawing) {
        // The first finger of a pinch drew before the second came: that is taken back, and the
        // press draws nothing more until it is let go.
        isDrawing = false;
        oldDrawingPosition.reset();
        gesture_ = true;
        editor->CancelStroke();
        return;
    }
    if (isDrawing && activeElementId_ > 0) {
        if (!editor->HasOpenBoard() || editor->IsBusy()) return;
        newDrawingPosition = RoundedPosition(CameraInEditorMode::PointerWorldPoint());
        if (oldDrawingPosition && *oldDrawingPosition == newDrawingPosition) return;
        editor->BeginStroke();
        // Every cell on the line from the last one drawn, so a quick drag leaves no gaps.
        const level::Cell from = oldDrawingPosition.value_or(newDrawingPosition);
        const int dx = newDrawingPosition.x - from.x, dy = newDrawingPosition.y - from.y;
        const int steps = std::min(std::max(std::abs(dx), std::abs(dy)), kLongestLine);
        for (int i = oldDrawingPosition ? 1 : 0; i <= steps; ++i) {
            const float t = steps == 0 ? 1.0f : float(i) / float(steps);
            const level::Cell cell = i == steps ? newDrawingPosition
                                                : level::Cell{from.x + int(std::lround(dx * t)),
                                                              from.y + int(std::lround(dy * t))};
            editor->DrawCell(cell, activeElementId_);
        }
        oldDrawingPosition = newDrawingPosition;
        editor->isProjectSaved = false;
    } else if (isClicking && activeElementId_ <= 0) {
        isClicking = false;
        Tap();
    }
}

void TouchPanelGameGenerator::Tap() {
    LevelGeneratorManager* editor = levelGeneratorManager.get();
    if (!editor->HasOpenBoard() || editor->IsBusy()) return;
    const level::Cell cell = RoundedPosition(CameraInEditorMode::PointerWorldPoint());
    // The board's own record of the cell: the gate has no collider an overlap query could find.
    const level::Level& board = editor->EditedLevel();
    const level::Element* e = board.At(cell);
    if (!e) return;
    const std::size_t i = std::size_t(e - board.Elements().data());
    if (e->kind == level::Kind::Fence) {
        selectedFence = editor->inGameElements[i].ga;
        engine::Instantiate(diamondsToOpenFencePanel, {}, canvas.get());
        editor->isProjectSaved = false;
    } else if (e->kind == level::Kind::Gate) {
        engine::Instantiate(diamondsToOpenGate, {}, canvas.get());
        editor->isProjectSaved = false;
    }
}
