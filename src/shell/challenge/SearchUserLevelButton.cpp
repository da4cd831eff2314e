/*
 * Turns the text typed in the search field into a request to the challenge list. A press of the
 * button or Enter cleans the text, writes it back into the field and parses what the field then
 * holds; the list is refilled only if that gives an id. Awake finds the field before Start
 * subscribes to it.
 */
#include "shell/challenge/SearchUserLevelButton.h"

#include <climits>

#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "shell/challenge/PopulateUserLevelsHolder.h"

void SearchUserLevelButton::Awake() {
    searchField = gameObject().GetComponentInParent<engine::ui::InputField>();
    list = engine::FindObjectOfType<PopulateUserLevelsHolder>();
}

void SearchUserLevelButton::Start() {
    if (auto* button = gameObject().GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { Search(); });
    // Enter ends the editing and searches; a click elsewhere only ends it.
    if (searchField)
        searchField->onEndEdit.AddListener([this](const std::string&) {
            if (engine::Input::KeyPressedThisFrame(engine::Key::Enter)) Search();
        });
}

std::string SearchUserLevelButton::CleanSearchText(const std::string& typed) {
    if (typed.empty()) return "0";
    std::string kept;
    for (char c : typed) {
        if ((c < '0' || c > '9') && c != ' ') continue;
        if (kept.size() == size_t(kIdDigits)) break;
        kept += c;
    }
    // Text without digits or spaces, such as "abc", ends up empty here rather than "0", so
    // SearchedLevelId finds no id and the shown list stays.
    return kept;
}

std::optional<int> SearchUserLevelButton::SearchedLevelId(const std::string& cleaned) {
    const size_t first = cleaned.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const size_t last = cleaned.find_last_not_of(' ');
    long long value = 0;
    for (size_t i = first; i <= last; ++i) {
        if (cleaned[i] < '0' || cleaned[i] > '9') return std::nullopt;
        value = value * 10 + (cleaned[i] - '0');
        // Checked after each digit, so value cannot overflow however long the text: "2147483647"
        // passes, "2147483648" gives nothing.
        if (value > INT_MAX) return std::nullopt;
    }
    return int(value);
}

void SearchUserLevelButton::Search() {
    if (!searchField) return;
    searchField->characterLimit = kIdDigits;
    searchField->SetText(CleanSearchText(searchField->text()));
    const std::optional<int> id = SearchedLevelId(searchField->text());
    if (!id) return;
    if (!list) list = engine::FindObjectOfType<PopulateUserLevelsHolder>();
    if (list) list->Populate(*id, "");
}
