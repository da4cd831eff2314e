/*
 * Fills the scrolling list with levels fetched from the server. Populate clears the old state and
 * starts the coroutine PopulateIE, which shows a loading panel, waits for the reply and calls
 * AddRow for each level or shows a message instead. The counter rows_ links them: it gives the
 * next row's place and the content's height. A row's play button leads to PlayThisLevel, which
 * leaves the scene.
 */
#include "shell/challenge/PopulateUserLevelsHolder.h"

#include "gameplay/GameManager.h"
#include "gameplay/LoadingPanelManager.h"
#include "gameplay/SceneNames.h"
#include "online/WireFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "settings/Constans.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/challenge/UserLevelHolder.h"

void PopulateUserLevelsHolder::Start() {
    // Panel and canvas must be set before Populate, whose coroutine uses both.
    loadingPanel = engine::Resources::Load("Prefabs/LoadingPanel");
    canvas = engine::World::Current().Find("Canvas");
    Populate(0, "");
}

void PopulateUserLevelsHolder::Populate(int bid, const std::string& orderBy) {
    // One list at a time: a Populate still waiting for its answer would add its rows to these.
    StopAllCoroutines();
    // A stopped coroutine never reaches its last line, so its loading panel has to be removed
    // here.
    if (shownLoadingPanel_) engine::Destroy(shownLoadingPanel_.get());
    for (engine::Object* row : gameObject().children()) engine::Destroy(row);
    rows_ = 0;
    if (auto* rt = gameObject().GetComponent<engine::ui::RectTransform>()) rt->sizeDelta.y = 0;
    if (auto* list = gameObject().GetComponentInParent<engine::ui::ScrollList>())
        list->SetScrollOffset(0);
    if (emptyListText) emptyListText->gameObject().SetActive(false);
    // A request for a single id matches no order, so no order button stands out. Favourites keep
    // their own key here, although the server is asked for the default order.
    shownOrder_ = bid != 0 ? "" : orderBy.empty() ? kDefaultOrder : orderBy;
    StartCoroutine(PopulateIE(bid, orderBy));
}

// The order is taken by value because the coroutine outlives the call that started it and also
// changes the string.
engine::Routine PopulateUserLevelsHolder::PopulateIE(int bid, std::string orderBy) {
    shownLoadingPanel_ = engine::Instantiate(loadingPanel, {}, canvas.get());
    if (shownLoadingPanel_)
        if (auto* waiting = shownLoadingPanel_->GetComponent<LoadingPanelManager>())
            waiting->SetText(kLoadingText);
    const bool favouritesOnly = orderBy == kFavourite;
    // The server is not asked for favourites; it sends the default order, and the loop below keeps
    // only levels marked as favourite in the local preferences.
    if (favouritesOnly || orderBy.empty()) orderBy = kDefaultOrder;

    const auto request = online::RequestAllBoards(orderBy, bid);
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    std::optional<std::vector<online::Values>> boards;
    // A failed request leaves boards without a value, which is kept apart from a valid reply that
    // holds no levels.
    if (!request->Failed()) boards = online::ReadAllBoards(request->Text());
    if (boards) {
        valueList = std::move(*boards);
        for (const online::Values& board : valueList)
            if (!favouritesOnly || PlayerPrefsManager::GetPlayerLevelFavourite(board.id) == 1)
                AddRow(board);
        // Also reached when levels arrived but none of them is a favourite.
        if (rows_ == 0) ShowEmptyListText("no_levels_found");
    } else {
        // An empty list would say there are no levels; the player is told the truth instead.
        ShowEmptyListText("connection_error");
    }
    if (shownLoadingPanel_) engine::Destroy(shownLoadingPanel_.get());
}

void PopulateUserLevelsHolder::AddRow(const online::Values& board) {
    engine::Object* row = engine::Instantiate(userLevelHolder, {}, object());
    if (!row) return;
    constexpr float kPitch = kRowHeight + kRowGap;
    // Rows hang downwards from the top: the first lies at 0, the third at -2 * kPitch. The counter
    // goes up only afterwards, so the content's height covers this row and the gap below it.
    if (auto* rt = row->GetComponent<engine::ui::RectTransform>())
        rt->anchoredPosition.y = -kPitch * float(rows_);
    ++rows_;
    if (auto* rt = gameObject().GetComponent<engine::ui::RectTransform>())
        rt->sizeDelta.y = kPitch * float(rows_);
    auto* holder = row->GetComponent<UserLevelHolder>();
    if (!holder) return;
    if (holder->levelIdText) holder->levelIdText->text = "Level ID: " + std::to_string(board.id);
    if (holder->createdTxt) holder->createdTxt->text = "Rating: " + online::FloatText(board.rating);
    if (holder->playedTxt)
        holder->playedTxt->text = "Finished: " + std::to_string(board.finished_count);
    // The id is copied into the handler, since the board belongs to valueList, which the next
    // reply replaces.
    if (holder->playButton)
        holder->playButton->onClick.AddListener([this, id = board.id] { PlayThisLevel(id); });
    if (holder->favouriteIco)
        holder->favouriteIco->SetActive(PlayerPrefsManager::GetPlayerLevelFavourite(board.id) == 1);
    if (holder->completedIco)
        holder->completedIco->SetActive(PlayerPrefsManager::GetPlayerLevelCompleted(board.id) == 1);
}

void PopulateUserLevelsHolder::ShowEmptyListText(const std::string& key) {
    if (!emptyListText) return;
    emptyListText->text = Constans::GetTranslation(key);
    emptyListText->gameObject().SetActive(true);
}

void PopulateUserLevelsHolder::PlayThisLevel(int levelId) {
    GameManager& game = GameManager::Instance();
    // Both fields are set before the load, so the level scene finds them ready.
    game.isTestDrive = false;
    game.playerChallengeLevelId = levelId;
    engine::SceneManager::LoadScene(scenes::kPlayerLevel);
}
