/*
 * Fetches the player's boards and builds a row for each. Populate restarts a coroutine that
 * removes the old rows, waits for the server's answer, then lets AddRow copy each board's id and
 * state into the buttons of its row. Those buttons act on the copied values when pressed, so a row
 * keeps what was fetched until Populate runs again.
 */
#include "editor/mylevels/GetThisPlayerLevels.h"

#include "editor/mylevels/RowButtons.h"
#include "editor/mylevels/UnixTimeStampToDateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "settings/Constans.h"
#include "settings/PlayerPrefsManager.h"

namespace {

// Walks the row and all its descendants with an explicit stack, so a button is found however deep
// it sits. Later children come out first, which does not matter to callers that treat each match
// alike.
template <class T>
std::vector<T*> InRow(engine::Object& row) {
    std::vector<T*> found;
    std::vector<engine::Object*> open{&row};
    while (!open.empty()) {
        engine::Object* o = open.back();
        open.pop_back();
        if (auto* c = o->GetComponent<T>()) found.push_back(c);
        for (engine::Object* child : o->children()) open.push_back(child);
    }
    return found;
}

// Public wins over tested: a board with both flags set reads as public.
const char* StatusKey(const online::Values& board) {
    if (board.is_alive == 1) return "status_public";
    return board.tested == 1 ? "status_tested" : "status_not_tested";
}

}  // namespace

std::string GetThisPlayerLevels::RowText(const Values& board) {
    return "Created: " + UnixTimeStampToDateTime(board.creation_date) +
           "\nLevel ID: " + std::to_string(board.id);
}

void GetThisPlayerLevels::Start() {
    Populate();
}

void GetThisPlayerLevels::Populate() {
    // Drops a run still waiting for its request, so two answers cannot both add rows.
    StopAllCoroutines();
    StartCoroutine(PopulateIE());
}

engine::Routine GetThisPlayerLevels::PopulateIE() {
    // Walks a copy of the child list, so the loop does not depend on the original while rows are
    // destroyed. Children with other names stay.
    for (engine::Object* row : std::vector<engine::Object*>(gameObject().children()))
        if (row->name == "UserLevelsHolderEditDelete") engine::Destroy(row);
    if (note) note->text = Constans::GetTranslation("please_wait");
    const auto request = online::RequestUserBoards(PlayerPrefsManager::GetPlayerID());
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    // An answer that cannot be read leaves the list empty; the note says why.
    const auto boards = request->Failed() ? std::nullopt : online::ReadUserBoards(request->Text());
    valueList.values = boards.value_or(std::vector<Values>{});
    for (size_t i = 0; i < valueList.values.size(); ++i) AddRow(valueList.values[i], int(i));
    // The rows are placed by hand, so the content's height is set by hand too: 3 boards give 3 *
    // (150 + 16) = 498.
    if (auto* rt = gameObject().GetComponent<engine::ui::RectTransform>())
        rt->sizeDelta.y = float(valueList.values.size()) * (kRowHeight + kRowGap);
    if (note) {
        note->text = Constans::GetTranslation(!boards ? "connection_error" : "my_levels_empty");
        note->gameObject().SetActive(valueList.values.empty());
    }
}

void GetThisPlayerLevels::AddRow(const Values& board, int index) {
    engine::Object* row = engine::Instantiate(UserLevelsHolderEditDelete, {}, object());
    if (!row) return;
    // Rows hang down from their anchor, one height and gap apart: index 2 lies at -332.
    if (auto* rt = row->GetComponent<engine::ui::RectTransform>())
        rt->anchoredPosition = {0, -float(index) * (kRowHeight + kRowGap)};
    if (auto* text = row->GetComponentInChildren<engine::ui::UiText>()) text->text = RowText(board);
    for (engine::Object* part : row->children())
        if (part->name == "Status")
            if (auto* text = part->GetComponent<engine::ui::UiText>())
                text->text = Constans::GetTranslation(StatusKey(board));
    for (auto* edit : InRow<EditPlayerBoardButton>(*row)) {
        edit->bid = board.id;
        edit->diamondsToCompleteLevel = board.diamods_to_complete;
    }
    for (auto* remove : InRow<DeletePlayerBoardButton>(*row)) remove->boardToDelete = board.id;
    for (auto* drive : InRow<UserPlayHisLevelButton>(*row)) drive->bid = board.id;
    for (auto* publish : InRow<PublicPlayerBoardButton>(*row)) {
        auto* button = publish->gameObject().GetComponent<engine::ui::Button>();
        if (board.is_alive == 1) {
            // Already public: shown as it is, but it cannot be pressed.
            if (button) button->interactable = false;
        } else {
            if (auto* image = publish->gameObject().GetComponent<engine::ui::UiImage>())
                image->color = kNotPublic;
            // An untested board passes 0, which ShowPublishConfirmPanel answers with the must-test
            // panel instead of the confirmation.
            publish->boardIdToPublish = board.tested == 1 ? board.id : 0;
        }
    }
}
