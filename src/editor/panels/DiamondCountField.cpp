/*
 * Finds the number field above a confirm button, shows a count in it, and reads a typed count
 * back. FieldAbove starts its search at the button's parent, and PanelOf gives null when there are
 * fewer than three ancestors.
 */
#include "editor/panels/DiamondCountField.h"

#include "platform/core/Object.h"
#include "platform/ui/InputField.h"

namespace diamond_count {

engine::ui::InputField* FieldAbove(engine::Object& button) {
    return button.parent() ? button.parent()->GetComponentInParent<engine::ui::InputField>()
                           : nullptr;
}

void Show(engine::ui::InputField& field, int value) {
    const std::string text = std::to_string(value);
    field.SetText(text);
    if (field.textComponent) field.textComponent->text = text;
    if (field.placeholder) field.placeholder->text = text;
}

std::optional<int> Read(engine::ui::InputField& field) {
    if (field.text().empty()) return std::nullopt;
    field.characterLimit = kCharacterLimit;
    std::string digits;
    for (char c : field.text())
        if (c >= '0' && c <= '9') digits += c;
    // The limit is set before this write and the text is read back after it: "12a45" becomes
    // "1245", is kept as "124" and gives 124.
    field.SetText(digits);
    const std::string& kept = field.text();
    if (kept.empty()) return std::nullopt;
    return std::stoi(kept);
}

engine::Object* PanelOf(engine::Object& button) {
    engine::Object* o = &button;
    for (int i = 0; i < 3 && o; ++i) o = o->parent();
    return o;
}

}  // namespace diamond_count
