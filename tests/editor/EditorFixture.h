#pragma once
#include <functional>
#include <string>
#include <vector>

#include "level/Cell.h"
#include "level/ElementRecords.h"
#include "platform/core/Input.h"
#include "platform/core/Vec.h"
#include "support/RealServer.h"

class GameplayManager;
class LevelGeneratorManager;
class LoadingPanelManager;
class TouchPanelGameGenerator;

// The editor scene "01_generator" headless, on a 1920 x 1080 view, against the game's own
// server: the tutorial already read (unless a test says otherwise), the my levels panel open.
// Input goes in as the window would give it: pointer presses on screen points, keys.
class EditorFixture : public RealServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void OpenEditor();
    void Step(int frames = 1);
    // Steps frames (waiting a little between them for the server) until the condition holds;
    // false if it did not within maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 400);

    LevelGeneratorManager& editor() const;
    GameplayManager& gm() const;
    TouchPanelGameGenerator& surface() const;
    LoadingPanelManager* loading() const;
    // The living object of that name that is shown, else one under a hidden parent.
    engine::Object* Find(const std::string& name) const;
    bool Shown(const std::string& name) const;
    // Living objects of that name.
    int Count(const std::string& name) const;
    // Presses the button object of that name.
    void Click(const std::string& name);
    void PressKey(engine::Key key);

    // The my levels panel's new board, awaited.
    void NewBoard();
    // The screen point of a cell's centre.
    engine::Vec2 ScreenOf(level::Cell cell) const;
    void Press(level::Cell cell);
    void MoveTo(level::Cell cell);
    void Release();
    // Picks the tool, then draws it over the cells in one press.
    void Stroke(int tool, const std::vector<level::Cell>& cells);
    void Tap(level::Cell cell);
    // Saves and waits for the save to end (the loading panel hidden or showing a message).
    void Save();
    bool Saving() const;
    // The board as the server holds it.
    std::vector<level::LoadedElements> StoredElements(int board);
};
