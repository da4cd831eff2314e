// The editor at its largest board (200 x 200 cells, all full), in its own scene against the
// embedded server: a stroke's cost a cell, an undo of a 1,000-cell stroke, and a save of 1,000
// elements in a loop paced like the window's (60 frames a second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "editor/LevelGeneratorManager.h"
#include "editor/TouchPanelGameGenerator.h"
#include "gameplay/LoadingPanelManager.h"
#include "online/ServerAddress.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/HttpClient.h"
#include "platform/services/PreferencesStore.h"
#include "server/Server.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/FrameServices.h"
#include "shell/GameScenes.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSide = 200;
constexpr int kGrass = 3, kStone = 4;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The editor scene with a new board open, on the embedded server of a fresh database.
class EditorScene {
public:
    EditorScene() {
        engine::Log::SetEcho(false);
        char name[] = "/tmp/krumbel-bench-XXXXXX";
        folder_ = mkdtemp(name) ? name : "/tmp";
        server::ServerOptions options;
        options.db = "sqlite:" + folder_ + "/server.sqlite";
        options.log = [](std::string_view) {};
        options.limits = server::WriteLimits::None();
        server_ = std::make_unique<server::Server>(options);
        std::string error;
        ok_ = server_->Start(error);
        online::SetServerBaseUrl(server_->BaseUrl());
        engine::Preferences::SetCurrent(nullptr);
        PlayerPrefsManager::SetTutorialDone();
        engine::Camera::SetViewport(1920, 1080);
        engine::Input::Reset();
        shell::RegisterGameScenes();
        world_ = std::make_unique<engine::World>();
        shell::InstallFrameServices(*world_);
        ok_ = ok_ && world_->LoadSceneNow("01_generator");
        world_->Step();
        editor_ = world_->FindObjectOfType<LevelGeneratorManager>();
        editor_->CreateNewProject();
        for (int i = 0; i < 2000 && !(editor_->HasOpenBoard() && !editor_->IsBusy()); ++i) {
            world_->Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ok_ = ok_ && editor_->HasOpenBoard();
    }
    ~EditorScene() {
        world_.reset();
        online::SetServerBaseUrl("");
        engine::HttpClient::Instance().Shutdown();
        server_->Stop();
        std::filesystem::remove_all(folder_);
        engine::Camera::SetViewport(1280, 720);
    }

    bool Ok() const { return ok_; }
    engine::World& world() { return *world_; }
    LevelGeneratorManager& editor() { return *editor_; }
    TouchPanelGameGenerator& surface() {
        return *world_->FindObjectOfType<TouchPanelGameGenerator>();
    }

    void FillFullBoard() {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) editor_->DrawCell({x, y}, kGrass);
        world_->Step();
    }
    // The camera over a cell, zoomed out as far as it goes.
    void LookAt(level::Cell cell) {
        engine::Camera* camera = engine::Camera::Main();
        camera->orthographicSize *= 3;
        camera->gameObject().SetPosition({float(cell.x), float(cell.y), -10});
        world_->Step();
    }
    void PointAt(level::Cell cell, bool held) {
        const engine::Vec2 p =
            engine::Camera::Main()->WorldToScreenPoint({float(cell.x), float(cell.y)});
        engine::Input::SetPointer(p.x, p.y, held);
    }
    double FrameMs() {
        const auto start = Clock::now();
        world_->Step();
        return Ms(Clock::now() - start);
    }

private:
    std::string folder_;
    std::unique_ptr<server::Server> server_;
    std::unique_ptr<engine::World> world_;
    LevelGeneratorManager* editor_ = nullptr;
    bool ok_ = false;
};

// A stroke of stones over 100 cells of a full board, one new cell a frame, as a drag draws it:
// the frame time a cell costs (the whole frame), beside a frame that draws nothing.
void BM_EditorStrokeOnFullBoard(benchmark::State& state) {
    EditorScene scene;
    if (!scene.Ok()) return state.SkipWithError("no editor");
    scene.FillFullBoard();
    scene.LookAt({100, 100});
    scene.surface().SetActiveElement(kStone);
    double strokeMs = 0, idleMs = 0;
    int cells = 0, row = 0;
    for (auto _ : state) {
        // 100 cells: 60 along a row, then 40 up a column, all in view.
        const int y0 = 85 + (row++ % 10);
        std::vector<level::Cell> path;
        for (int x = 70; x < 130; ++x) path.push_back({x, y0});
        for (int y = y0 + 1; y <= y0 + 40; ++y) path.push_back({129, y});
        scene.PointAt(path.front(), true);
        for (const level::Cell& cell : path) {
            scene.PointAt(cell, true);
            strokeMs += scene.FrameMs();
            ++cells;
        }
        scene.PointAt(path.back(), false);
        scene.world().Step();
        for (int i = 0; i < 20; ++i) idleMs += scene.FrameMs();
    }
    state.counters["ms_per_cell"] = strokeMs / cells;
    state.counters["idle_frame_ms"] = idleMs / (20.0 * double(state.iterations()));
    state.counters["elements"] = double(scene.editor().EditedLevel().ElementCount());
}
BENCHMARK(BM_EditorStrokeOnFullBoard)->Iterations(5)->Unit(benchmark::kMillisecond);

// Undo and redo of a stroke that painted 1,000 stones over the grass of a full board, each the
// call and the frame in which its objects go.
void BM_EditorUndoThousandCellStroke(benchmark::State& state) {
    EditorScene scene;
    if (!scene.Ok()) return state.SkipWithError("no editor");
    scene.FillFullBoard();
    double undoMs = 0, redoMs = 0, callMs = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.editor().BeginStroke();
        const int y0 = 10 + 5 * (round++ % 30);
        for (int i = 0; i < 1000; ++i) scene.editor().DrawCell({i % 200, y0 + i / 200}, kStone);
        scene.editor().EndStroke();
        scene.world().Step();
        state.ResumeTiming();
        auto start = Clock::now();
        scene.editor().Undo();
        callMs += Ms(Clock::now() - start);
        scene.world().Step();
        undoMs += Ms(Clock::now() - start);
        start = Clock::now();
        scene.editor().Redo();
        scene.world().Step();
        redoMs += Ms(Clock::now() - start);
    }
    state.counters["undo_ms"] = undoMs / double(state.iterations());
    state.counters["redo_ms"] = redoMs / double(state.iterations());
    state.counters["undo_call_ms"] = callMs / double(state.iterations());
}
BENCHMARK(BM_EditorUndoThousandCellStroke)->Iterations(10)->Unit(benchmark::kMillisecond);

// A save of 1,000 elements to the embedded server, the loop paced at 60 frames a second as the
// window's is: how many frames the save takes from the press to the end, the longest frame of
// the game's own work, and the frames of the sending in which the progress text did not move.
void BM_EditorSaveThousandElements(benchmark::State& state) {
    EditorScene scene;
    if (!scene.Ok()) return state.SkipWithError("no editor");
    for (int i = 0; i < 1000; ++i) scene.editor().DrawCell({i % 40, i / 40}, kGrass);
    scene.world().Step();
    const auto period = std::chrono::microseconds(16667);
    auto* panel = scene.editor().loadingPanel->GetComponent<LoadingPanelManager>();
    int frames = 0, sendingFrames = 0, stalled = 0;
    double longest = 0;
    for (auto _ : state) {
        scene.editor().SaveScene();
        std::string shown = panel->Text();
        for (frames = 1; scene.editor().IsBusy() && frames < 5000; ++frames) {
            const auto start = Clock::now();
            scene.world().Frame(std::chrono::duration<double>(period).count());
            const auto spent = Clock::now() - start;
            longest = std::max(longest, Ms(spent));
            if (panel->Text().rfind("Saving", 0) == 0 || shown.rfind("Saving", 0) == 0) {
                ++sendingFrames;
                if (panel->Text() == shown) ++stalled;
            }
            shown = panel->Text();
            std::this_thread::sleep_until(start + period);
        }
    }
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longest;
    state.counters["sending_frames"] = sendingFrames;
    state.counters["frames_without_progress"] = stalled;
    state.counters["saved"] = scene.editor().isProjectSaved ? 1 : 0;
}
BENCHMARK(BM_EditorSaveThousandElements)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
