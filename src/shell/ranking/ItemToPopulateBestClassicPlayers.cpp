/*
 * Fills its own object with rows of the best players received from the server. An opening or a
 * switch stops the running coroutine and starts GetBestPlayersIE, which clears the rows, reports
 * the player's own result, then asks for the list. The flag isClassic picks the title and the row
 * template, while the coroutine's argument picks the requests, so both must name the same list.
 * The notices are turned on and off along the way to show how far the request has come.
 */
#include "shell/ranking/ItemToPopulateBestClassicPlayers.h"

#include "online/PlayerIdentity.h"
#include "online/ServerAddress.h"
#include "online/StarsClient.h"
#include "platform/services/Reachability.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "settings/Constans.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/ranking/ItemToPopulatePlayer.h"

namespace {
constexpr float kStripeAlpha = 0.07f;

// References left unset are skipped, so a notice or button may be missing.
void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// Matches the initial isClassic of true: the stars list is showing, so only the button leading to
// the score list is offered.
void ItemToPopulateBestClassicPlayers::Start() {
    SetShown(classicButton, false);
    SetShown(timeButton, true);
}

void ItemToPopulateBestClassicPlayers::Update() {
    // Update runs only while the panel is open: a gap since the last one is a new opening.
    const long long frame = engine::World::Current().frameCount();
    // Last updated in frame 100, the component sees 101 - 1 = 100 and carries on; reopened in
    // frame 250, it sees 249 and starts afresh. The initial -2 makes the first Update count as an
    // opening even in frame 0, where the comparison is with -1.
    if (lastUpdateFrame_ != frame - 1) BecameActive();
    lastUpdateFrame_ = frame;
}

void ItemToPopulateBestClassicPlayers::BecameActive() {
    if (listTitle)
        listTitle->text = Constans::GetTranslation(isClassic ? "best_by_stars" : "best_by_score");
    StopAllCoroutines();
    if (engine::IsReachable(online::ServerBaseUrl())) {
        StartCoroutine(GetBestPlayersIE(isClassic));
        return;
    }
    SetShown(loadingAnimation, false);
    SetShown(errorConnectingText, true);
}

void ItemToPopulateBestClassicPlayers::SwitchToTime() {
    Switch(false);
}

void ItemToPopulateBestClassicPlayers::SwitchToClassic() {
    Switch(true);
}

void ItemToPopulateBestClassicPlayers::Switch(bool classic) {
    isClassic = classic;
    // A button names the list it leads to, so choosing the score list hides timeButton and shows
    // classicButton.
    const engine::Ref<engine::Object>& hidden = classic ? classicButton : timeButton;
    const engine::Ref<engine::Object>& shown = classic ? timeButton : classicButton;
    // The keys stay on the switch: the button shown in its place takes the focus.
    auto* navigator = engine::FindObjectOfType<engine::ui::FocusNavigator>();
    // Read before the hiding below, while the focus is still where the player left it.
    const bool focused = navigator && hidden && navigator->focused() &&
                         &navigator->focused()->gameObject() == hidden.get();
    SetShown(hidden, false);
    SetShown(shown, true);
    if (focused && shown) navigator->SetFocus(shown->GetComponent<engine::ui::PointerHandler>());
    if (listTitle)
        listTitle->text = Constans::GetTranslation(classic ? "best_by_stars" : "best_by_score");
    // AddRows reads isClassic when the answer arrives, so an older request left running would put
    // its values into the new list's template.
    StopAllCoroutines();
    StartCoroutine(GetBestPlayersIE(classic));
}

engine::Routine ItemToPopulateBestClassicPlayers::GetBestPlayersIE(bool classic) {
    SetShown(errorConnectingText, false);
    SetShown(emptyListHint, false);
    ClearRows();
    SetShown(loadingAnimation, true);
    const std::string uid = PlayerPrefsManager::GetPlayerID();
    const std::string name = online::PlayerNameForServer();
    // The report is sent first and waited for, so that the list requested afterwards can already
    // include it. Its outcome is not examined.
    auto report =
        classic ? online::RequestInsertPlayerStars(uid, name, online::StarsTotal(kStarsLevels))
                : online::RequestInsertTimeHighscore(uid, name, PlayerPrefsManager::GetHighscore());
    // Whether the report came through or not, the list is asked for.
    co_await engine::WaitUntil([&report] { return report->IsDone(); });
    auto list = classic ? online::RequestBestPlayersStars() : online::RequestBestPlayersTime();
    co_await engine::WaitUntil([&list] { return list->IsDone(); });
    if (list->Failed()) {
        SetShown(loadingAnimation, false);
        SetShown(errorConnectingText, true);
        co_return;
    }
    auto values = online::ReadBestPlayers(list->Text());
    // An answer that is no list ends here, still loading.
    if (!values) co_return;
    valueList = std::move(*values);
    AddRows();
    SetShown(loadingAnimation, false);
    SetShown(emptyListHint, valueList.empty());
}

void ItemToPopulateBestClassicPlayers::ClearRows() {
    for (engine::Object* row : gameObject().children()) engine::Destroy(row);
    // The content shrinks to nothing until AddRows sets its height again.
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>()) rect->sizeDelta.y = 0;
}

void ItemToPopulateBestClassicPlayers::AddRows() {
    const engine::Prefab* prefab = isClassic ? itemToPopulate : itemToPopulateTime;
    int place = 1;
    for (const online::BestPlayerValues& value : valueList) {
        engine::Object* row = engine::Instantiate(prefab, {}, object());
        if (!row) return;
        if (auto* rect = row->GetComponent<engine::ui::RectTransform>()) {
            rect->anchorMin = {0, 1};
            rect->anchorMax = {1, 1};
            rect->pivot = {0.5f, 1};
            // Rows hang from the content's top edge, place 1 at 0 and place 3 at -(3 - 1) * 64 =
            // -128.
            rect->anchoredPosition = {0, -(place - 1) * kRowHeight};
            rect->sizeDelta = {0, kRowHeight};
        }
        // Every other row on a faint stripe, so a long row reads across.
        if (auto* stripe = row->GetComponent<engine::ui::UiImage>())
            stripe->color.a = place % 2 == 0 ? kStripeAlpha : 0;
        if (auto* item = row->GetComponent<ItemToPopulatePlayer>()) {
            item->SetPlace(std::to_string(place));
            item->SetPlayerName(value.name);
            item->SetPlayerStarsCount(value.score);
            if (online::IsOwnUid(value.uid)) item->ChangeTextColorToPlayer();
        }
        ++place;
    }
    // The height follows the number of values, so ten rows make 640 to scroll through.
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>())
        rect->sizeDelta.y = float(valueList.size()) * kRowHeight;
}
