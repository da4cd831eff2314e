#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class LevelGeneratorManager;
class StopTestButton;
class TouchPanelGameGenerator;
class ZoomInOut;

// The editor's keys, for a desktop. While editing: the number row picks the palette's tools
// (the key left of 1 the camera tool, 1 to 9, 0, - and = the twelve elements by their ids,
// Delete the eraser; Escape too gives the camera tool), Ctrl+S saves, Ctrl+Z undoes and Ctrl+Y
// (or Ctrl+Shift+Z) redoes a stroke. During a play-test Escape stops it and Tab or M, held,
// looks around. Nothing while a panel is open, a field takes the keys, or the board is busy.
class EditorShortcuts : public engine::Component {
public:
    engine::Ref<LevelGeneratorManager> levelGeneratorManager;
    engine::Ref<TouchPanelGameGenerator> touchPanel;
    engine::Ref<StopTestButton> stopTestButton;
    engine::Ref<ZoomInOut> zoomInOut;

    void Start() override;
    void Update() override;

private:
    void WhileEditing();
    void WhileTesting();
};
