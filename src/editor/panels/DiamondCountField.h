#pragma once
#include <optional>
#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class InputField;
}

// What the two diamond-count panels share: the number field their confirm button lies in, and
// the reading of what was typed.
namespace diamond_count {

// At most this many characters (so 0 to 999).
inline constexpr int kCharacterLimit = 3;

// The number field nearest above the button.
engine::ui::InputField* FieldAbove(engine::Object& button);
// Shows the current value in the field, as its text and as its placeholder.
void Show(engine::ui::InputField& field, int value);
// The confirm step: nothing for an empty field; otherwise the field keeps only its first three
// digits, and gives their number, or nothing (and stays empty) when no digit was left.
std::optional<int> Read(engine::ui::InputField& field);
// The panel's root: the button's third ancestor.
engine::Object* PanelOf(engine::Object& button);

}  // namespace diamond_count
