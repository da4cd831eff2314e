/*
 * Turns cells, keys and button names into input state and world frames, so that tests can use the
 * editor as a player would. Input is set first and then a frame is stepped, because the scene
 * reacts to it only while stepping. Waits for the server are loops that step frames until a
 * condition holds. Input, viewport and GameManager are shared by the whole process, so SetUp puts
 * them into a known state before it opens the scene.
 */
#include "editor/EditorFixture.h"

#include <chrono>
#include <thread>

#include "editor/LevelGeneratorManager.h"
#include "editor/TouchPanelGameGenerator.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/LoadingPanelManager.h"
#include "online/BoardsClient.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/GameScenes.h"

void EditorFixture::SetUp() {
    // The base comes first, and opening the editor last: the scene must be registered, and the
    // viewport and player settings made, before it loads.
    RealServerTest::SetUp();
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    // A pointer or key left down by an earlier test would otherwise act on this one's first frame.
    engine::Input::Reset();
    engine::Camera::SetViewport(1920, 1080);
    shell::RegisterGameScenes();
    // The GameManager outlives a single test, so values left in it by an earlier one are set back.
    GameManager::Instance().playerChallengeLevelId = 0;
    GameManager::Instance().isTestDrive = false;
    PlayerPrefsManager::SetTutorialDone();
    OpenEditor();
}

void EditorFixture::TearDown() {
    engine::Input::Reset();
    // The viewport is global as well, so the size is changed back before the next test, which may
    // use another fixture.
    engine::Camera::SetViewport(1280, 720);
    RealServerTest::TearDown();
}

void EditorFixture::OpenEditor() {
    // A failed assertion leaves only this helper; the caller goes on, with the failure recorded.
    ASSERT_TRUE(world.LoadSceneNow("01_generator"));
    Step();
}

void EditorFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
}

bool EditorFixture::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        world.Step();
        // With this pause the default 400 frames last at least 120 ms, and the 4000 frames of Save
        // at least 1.2 s.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // Checked once more, so that a condition fulfilled by the very last step still counts.
    return condition();
}

LevelGeneratorManager& EditorFixture::editor() const {
    return *world.FindObjectOfType<LevelGeneratorManager>();
}

GameplayManager& EditorFixture::gm() const {
    return *world.FindObjectOfType<GameplayManager>();
}

TouchPanelGameGenerator& EditorFixture::surface() const {
    // Hidden during a play-test, so looked up by its object.
    return *Find("DrawingSurface")->GetComponent<TouchPanelGameGenerator>();
}

LoadingPanelManager* EditorFixture::loading() const {
    engine::Object* panel = editor().loadingPanel.get();
    return panel ? panel->GetComponent<LoadingPanelManager>() : nullptr;
}

engine::Object* EditorFixture::Find(const std::string& name) const {
    // Several panels have a button of the same name: the one shown is meant, else any.
    engine::Object* hidden = nullptr;
    // The first shown object ends the search, while a hidden one is only remembered, and only the
    // first of them. Null means that no living object has the name.
    for (auto& o : world.objects()) {
        if (o->IsDestroyed() || o->IsPendingDestroy() || o->name != name) continue;
        if (o->ActiveInHierarchy()) return o.get();
        if (!hidden) hidden = o.get();
    }
    return hidden;
}

int EditorFixture::Count(const std::string& name) const {
    int n = 0;
    for (auto& o : world.objects())
        if (!o->IsDestroyed() && !o->IsPendingDestroy() && o->name == name) ++n;
    return n;
}

bool EditorFixture::Shown(const std::string& name) const {
    engine::Object* o = Find(name);
    return o && o->ActiveInHierarchy();
}

void EditorFixture::Click(const std::string& name) {
    engine::Object* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    auto* button = o->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->interactable) << name;
    // The handler is called directly, without a pointer position, so a button under a hidden panel
    // can be clicked too. That is why its interactable state is asserted above.
    button->OnPointerClick();
    Step();
}

void EditorFixture::PressKey(engine::Key key) {
    // The key is down for one frame and up for the next, so two frames pass and the same key can
    // be pressed again right away.
    engine::Input::SetKey(key, true);
    Step();
    engine::Input::SetKey(key, false);
    Step();
}

void EditorFixture::NewBoard() {
    Click("CreateNewLevelButton");
    ASSERT_TRUE(StepUntil([this] { return editor().HasOpenBoard() && !editor().IsBusy(); }));
    Step();
}

engine::Vec2 EditorFixture::ScreenOf(level::Cell cell) const {
    return engine::Camera::Main()->WorldToScreenPoint({float(cell.x), float(cell.y)});
}

void EditorFixture::Press(level::Cell cell) {
    const engine::Vec2 p = ScreenOf(cell);
    engine::Input::SetPointer(p.x, p.y, true);
    Step();
}

void EditorFixture::MoveTo(level::Cell cell) {
    const engine::Vec2 p = ScreenOf(cell);
    // The same input as in Press. It is a move because the pointer was already down in the frame
    // before.
    engine::Input::SetPointer(p.x, p.y, true);
    Step();
}

void EditorFixture::Release() {
    // Let go where the pointer last was, so that the release does not move it to another cell.
    engine::Input::SetPointer(engine::Input::PointerX(), engine::Input::PointerY(), false);
    Step();
}

void EditorFixture::Stroke(int tool, const std::vector<level::Cell>& cells) {
    surface().SetActiveElement(tool);
    // Without cells only the tool changes. Otherwise each cell takes one frame and the release one
    // more.
    if (cells.empty()) return;
    Press(cells.front());
    for (size_t i = 1; i < cells.size(); ++i) MoveTo(cells[i]);
    Release();
}

void EditorFixture::Tap(level::Cell cell) {
    Press(cell);
    Release();
    // A panel the tap opened takes its values in its first frame.
    Step();
}

bool EditorFixture::Saving() const {
    return editor().IsBusy();
}

void EditorFixture::Save() {
    Click("SaveButton");
    ASSERT_TRUE(StepUntil([this] { return !Saving(); }, 4000));
    // The controls show the saved state from the next frame.
    Step();
}

std::vector<level::LoadedElements> EditorFixture::StoredElements(int board) {
    // An answer that cannot be read gives an empty list, just as a board without elements does.
    return online::ReadLoadedElements(Answer(online::RequestAllBoardElements(board)))
        .value_or(std::vector<level::LoadedElements>{});
}
