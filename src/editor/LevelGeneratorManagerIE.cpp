// The editor manager's exchanges with the server: a new board, loading a board, saving one.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "editor/LevelGeneratorManager.h"
#include "editor/TextFill.h"
#include "editor/TouchPanelGameGenerator.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/LoadingPanelManager.h"
#include "online/BoardsClient.h"
#include "platform/core/Log.h"
#include "settings/Constans.h"
#include "settings/PlayerPrefsManager.h"

namespace {

// The gameplay manager builds the players' level played last in this scene too; the board is
// cleared once that is done, so none of it shows on the board opened now.
auto LastPlayedBoardBuilt(engine::Ref<GameplayManager> gm) {
    return engine::WaitUntil([gm] { return !gm || gm->isPlayerLevelReadyToPlay; });
}

bool Awaited(const std::shared_ptr<engine::HttpRequest>& request) {
    return request->IsDone() && !request->Failed();
}

}  // namespace

LoadingPanelManager* LevelGeneratorManager::ShowLoadingPanel(const std::string& text) {
    if (!loadingPanel) return nullptr;
    loadingPanel->SetActive(true);
    // Drawn over everything the scene shows.
    loadingPanel->SetAsLastSibling();
    auto* panel = loadingPanel->GetComponent<LoadingPanelManager>();
    if (panel) panel->ShowWaiting(text);
    return panel;
}

void LevelGeneratorManager::HideLoadingPanel() {
    if (loadingPanel) loadingPanel->SetActive(false);
}

void LevelGeneratorManager::SaveScene() {
    if (busy_ || !hasOpenBoard_ || !IsEditing()) return;
    EndStroke();
    StartCoroutine(SaveSceneIE());
}

std::string LevelGeneratorManager::SaveRefusal() const {
    const std::size_t count = level_.ElementCount();
    if (count > kMaxSavedElements) {
        std::string text = Constans::GetTranslation("save_too_many");
        text = Fill(text, "count", std::to_string(count));
        text = Fill(text, "limit", std::to_string(kMaxSavedElements));
        return Fill(text, "remove", std::to_string(count - kMaxSavedElements));
    }
    for (const level::Element& e : level_.Elements())
        if (std::abs(e.cell.x) > level::kMaxCoordinate ||
            std::abs(e.cell.y) > level::kMaxCoordinate) {
            std::string text = Constans::GetTranslation("save_too_far");
            text = Fill(text, "x", std::to_string(e.cell.x));
            text = Fill(text, "y", std::to_string(e.cell.y));
            return Fill(text, "limit", std::to_string(level::kMaxCoordinate));
        }
    return "";
}

void LevelGeneratorManager::StopSaving(const std::string& message) {
    // The board stays as drawn; unsaved, it keeps the exit locked until a save goes through.
    isProjectSaved = false;
    busy_ = false;
    if (!loadingPanel) return;
    if (auto* panel = loadingPanel->GetComponent<LoadingPanelManager>())
        panel->ShowMessage(message, "close", [this] { HideLoadingPanel(); });
}

engine::Routine LevelGeneratorManager::SaveSceneIE() {
    busy_ = true;
    LoadingPanelManager* panel = ShowLoadingPanel(Constans::GetTranslation("please_wait"));
    co_await engine::WaitForSeconds(kSaveStartDelay);
    if (level_.IsEmpty()) {
        HideLoadingPanel();
        busy_ = false;
        co_return;
    }
    // Refused before anything is sent, so the server keeps the board it has.
    if (const std::string refusal = SaveRefusal(); !refusal.empty()) {
        StopSaving(refusal);
        co_return;
    }
    std::string error;
    const std::optional<std::vector<LoadedElements>> records = level::ToRecords(level_, error);
    if (!records) {
        engine::Log::Warning("board " + std::to_string(BoardId) + " not saved: " + error);
        StopSaving(Constans::GetTranslation("connection_error"));
        co_return;
    }
    const std::string uid = PlayerPrefsManager::GetPlayerID();
    const int board = BoardId;
    const std::string failed = Constans::GetTranslation("connection_error");

    // Every request is awaited before the next is made, and the first that fails ends the save:
    // the server only swaps in a save its last request completes, so it keeps the board before.
    auto request = online::RequestClearBoardElements(board, uid);
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    if (!Awaited(request)) {
        StopSaving(failed);
        co_return;
    }
    const std::string saving = Constans::GetTranslation("saving") + ": ";
    const std::string total = "/" + std::to_string(records->size());
    for (std::size_t i = 0; i < records->size(); ++i) {
        if (panel) panel->SetText(saving + std::to_string(i) + total);
        const LoadedElements& e = (*records)[i];
        request = online::RequestInsertBoardElement(board, e.block_id, e.posX, e.posY,
                                                    e.special_value, uid);
        co_await engine::WaitUntil([&request] { return request->IsDone(); });
        if (!Awaited(request)) {
            StopSaving(failed);
            co_return;
        }
    }
    if (panel) panel->SetText(Constans::GetTranslation("please_wait"));
    const int goal = gameplayManager ? gameplayManager->gemsToFinishClassicAndPlayerChallenge : 0;
    request = online::RequestUpdateBoardInfo(board, goal, uid);
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    if (!Awaited(request)) {
        StopSaving(failed);
        co_return;
    }
    HideLoadingPanel();
    isProjectSaved = true;
    if (touchPanel) touchPanel->SetActiveElement(0);
    busy_ = false;
}

void LevelGeneratorManager::FailOpening() {
    ClearBoard();
    busy_ = false;
    if (!loadingPanel) return;
    if (auto* panel = loadingPanel->GetComponent<LoadingPanelManager>())
        panel->ShowConnectionError("close", [this] {
            HideLoadingPanel();
            LoadMenuPanel();
        });
}

void LevelGeneratorManager::CreateNewProject() {
    if (busy_) return;
    StartCoroutine(CreateNewProjectIE());
}

engine::Routine LevelGeneratorManager::CreateNewProjectIE() {
    if (busy_) co_return;
    busy_ = true;
    CloseMenuPanel();
    ShowLoadingPanel(Constans::GetTranslation("please_wait"));
    co_await LastPlayedBoardBuilt(gameplayManager);
    ClearBoard();
    co_await engine::WaitForSeconds(kNewBoardDelay);

    const auto request = online::RequestNewBoardId(PlayerPrefsManager::GetPlayerID());
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    engine::Log::Debug("new board: " + request->Text());
    const std::optional<int> id =
        request->Failed() ? std::nullopt : online::ReadNewBoardId(request->Text());
    if (!id) {
        // BoardId keeps its old value: no board was opened.
        FailOpening();
        co_return;
    }
    BoardId = *id;
    // A new board keeps the goal of the one before, as the gameplay manager holds it.
    level::Level fresh;
    fresh.goal = gameplayManager ? gameplayManager->gemsToFinishClassicAndPlayerChallenge : 0;
    OpenBoard(std::move(fresh));
    HideLoadingPanel();
    busy_ = false;
}

void LevelGeneratorManager::LoadProjectFromDb() {
    if (busy_) return;
    StartCoroutine(LoadProjectFromDbIE());
}

engine::Routine LevelGeneratorManager::LoadProjectFromDbIE() {
    busy_ = true;
    CloseMenuPanel();
    ShowLoadingPanel(Constans::GetTranslation("please_wait"));
    co_await LastPlayedBoardBuilt(gameplayManager);
    ClearBoard();

    const int board = BoardId;
    const auto request = online::RequestAllBoardElements(board);
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    std::optional<std::vector<LoadedElements>> records;
    if (!request->Failed()) records = online::ReadLoadedElements(request->Text());
    if (!records) {
        // A failed or garbled answer builds nothing: the way back is the my levels panel.
        engine::Log::Warning("board " + std::to_string(board) + " could not be loaded: " +
                             (request->Failed() ? request->Error() : "the answer is no list"));
        FailOpening();
        co_return;
    }
    loadedElementsList.loadedElements = std::move(*records);
    level::DecodedRecords decoded = level::FromRecords(loadedElementsList.loadedElements);
    // Records no board can hold are left out, each named in the log.
    for (const std::string& line : decoded.skipped)
        engine::Log::Warning("board " + std::to_string(board) + ": " + line);
    // The goal was set by the caller (the row's diamonds to complete).
    decoded.level.goal =
        gameplayManager ? gameplayManager->gemsToFinishClassicAndPlayerChallenge : 0;
    OpenBoard(std::move(decoded.level));
    HideLoadingPanel();
    busy_ = false;
}
