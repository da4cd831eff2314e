/*
 * Writes one row's values into its labels through object references. An unset reference, or an
 * object without a text component, is skipped, so a template may leave a column out.
 */
#include "shell/ranking/ItemToPopulatePlayer.h"

#include "platform/ui/UiText.h"

namespace {
engine::ui::UiText* TextOf(const engine::Ref<engine::Object>& o) {
    return o ? o->GetComponent<engine::ui::UiText>() : nullptr;
}
void SetText(const engine::Ref<engine::Object>& o, const std::string& text) {
    if (auto* label = TextOf(o)) label->text = text;
}
}  // namespace

void ItemToPopulatePlayer::SetPlace(const std::string& place) {
    SetText(placeText, place);
}

void ItemToPopulatePlayer::SetPlayerName(const std::string& name) {
    SetText(nameText, name);
}

void ItemToPopulatePlayer::SetPlayerStarsCount(const std::string& count) {
    SetText(starsCountText, count);
}

void ItemToPopulatePlayer::ChangeTextColorToPlayer() {
    // Loops over pointers to the members, so the references themselves are not copied.
    for (const auto* o : {&placeText, &nameText, &starsCountText})
        if (auto* label = TextOf(*o)) label->color = kPlayerColor;
}
