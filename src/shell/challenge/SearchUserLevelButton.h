#pragma once
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/InputField.h"

class PopulateUserLevelsHolder;

// The search button of the players' challenge list, inside the field it reads: it asks for the
// level whose id is typed (0, or an empty field, lists every level). Enter in the field
// searches too.
class SearchUserLevelButton : public engine::Component {
public:
    // The longest id the field keeps, in digits.
    static constexpr int kIdDigits = 10;

    engine::Ref<engine::ui::InputField> searchField;
    engine::Ref<PopulateUserLevelsHolder> list;

    void Awake() override;
    void Start() override;
    void Search();

    // The field's text as the search keeps it: "0" for an empty one, then only digits and
    // spaces, at most kIdDigits of them.
    static std::string CleanSearchText(const std::string& typed);
    // The level id of a cleaned text: a whole number from 0 to the largest int with white space
    // around it; nothing for anything else (no digits, a space between digits, too large).
    static std::optional<int> SearchedLevelId(const std::string& cleaned);
};
