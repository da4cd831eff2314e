#pragma once
#include <optional>

#include "level/Cell.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/core/World.h"
#include "platform/ui/PointerHandler.h"

class GameplayManager;
class LevelGeneratorManager;

// The editor's drawing surface: an invisible UI area over the board view, under the palette, the
// buttons and the panels. With an element selected a press paints it into every cell the
// pointer passes; the eraser clears cells; with no element selected (the camera tool) the
// pointer pans the view, and a click on a fence or the gate opens its count panel. The wheel
// over it zooms.
class TouchPanelGameGenerator : public engine::ui::PointerHandler {
public:
    // The camera tool; any positive id that names no element is the eraser, this one on the
    // palette.
    static constexpr int kCameraTool = 0;
    static constexpr int kEraserTool = 100;
    // Zoom (camera size units) per wheel notch.
    static constexpr float kWheelZoomStep = 0.6f;
    // A fast drag is drawn as a line between the cells of two frames, up to this many cells.
    static constexpr int kLongestLine = 400;

    engine::Ref<GameplayManager> gameplayManager;
    bool isDrawing = false;
    bool isClicking = false;
    level::Cell newDrawingPosition;
    // The cell last drawn in this stroke; none at its start.
    std::optional<level::Cell> oldDrawingPosition;
    int ActiveElementId() const { return activeElementId_; }
    engine::Ref<LevelGeneratorManager> levelGeneratorManager;
    const engine::Prefab* diamondsToOpenFencePanel = nullptr;
    const engine::Prefab* diamondsToOpenGate = nullptr;
    engine::Ref<engine::Object> canvas;
    engine::Ref<engine::Object> selectedFence;

    void Start() override;
    void Update() override;

    void SetActiveElement(int id) { activeElementId_ = id; }
    // The primary pointer was pressed on the surface and is still held (not on a button).
    bool PressIsOnBoard() const;
    // The pointer is over the surface itself rather than a button or panel above it.
    bool PointerIsOverSurface() const;

    bool HandlesPress() const override { return true; }
    bool HandlesWheel() const override { return true; }
    void OnPointerDown(engine::Vec2 point) override;
    void OnPointerUp() override;
    void OnPointerExit() override;
    void OnPointerClick() override;
    void OnWheel(float amount) override;

private:
    void DrawOnBoard();
    void Tap();
    void EndStroke();

    int activeElementId_ = kCameraTool;
    bool pressOnBoard_ = false;
    // A second finger came during this press: it is a pinch or a two-finger pan, no stroke or tap.
    bool gesture_ = false;
    engine::Vec2 pressPoint_;
    engine::Vec2 lastPoint_;
};
