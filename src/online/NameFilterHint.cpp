/*
 * Reads the name field anew each frame and rebuilds the label from its text, so no change event is
 * needed. Both parts of the note come from the PlayerIdentity functions, which keeps them in step
 * with what saving does.
 */
#include "online/NameFilterHint.h"

#include "online/PlayerIdentity.h"
#include "platform/core/Object.h"
#include "settings/Constans.h"

void NameFilterHint::Awake() {
    text = gameObject().GetComponent<engine::ui::UiText>();
}

void NameFilterHint::Update() {
    engine::ui::UiText* label = text.get();
    if (!label) return;
    const std::string typed = nameField ? nameField->text() : std::string();
    const std::vector<std::string> left = online::LeftOutOfName(typed);
    if (left.empty()) {
        label->text.clear();
        return;
    }
    std::string note = Constans::GetTranslation("name_left_out");
    for (const std::string& character : left) note += "  " + character;
    // Typing "!!" lists "!" once and adds this second line. An untouched, empty field never gets
    // here, since nothing was left out.
    if (online::CleanPlayerName(typed).empty())
        note += "\n" + Constans::GetTranslation("name_left_empty");
    label->text = note;
}
