/*
 * Repaints the button every frame from the stored favourite flag of the current level, and flips
 * that flag on a click. The click changes only the stored value; the next Update brings the colour
 * into line, and also follows a change of level.
 */
#include "gameplay/FavouriteButton.h"

#include "gameplay/GameManager.h"
#include "platform/ui/UiImage.h"
#include "settings/PlayerPrefsManager.h"

void FavouriteButton::Awake() {
    button = gameObject().GetComponentInChildren<engine::ui::Button>();
    if (button) text = button->gameObject().GetComponentInChildren<engine::ui::UiText>();
}

void FavouriteButton::Start() {
    if (button) button->onClick.AddListener([this] { SwitchVavourites(); });
}

void FavouriteButton::Update() {
    const int level = GameManager::Instance().playerChallengeLevelId;
    const engine::Color colour =
        PlayerPrefsManager::GetPlayerLevelFavourite(level) == 1 ? kFavouriteColor : kOtherColor;
    if (button)
        if (auto* image = button->gameObject().GetComponent<engine::ui::UiImage>())
            image->color = colour;
    if (text) text->color = colour;
}

void FavouriteButton::SwitchVavourites() {
    const int level = GameManager::Instance().playerChallengeLevelId;
    // Only 1 counts as a favourite: 1 becomes 0, and any other value becomes 1.
    PlayerPrefsManager::SetPlayerLevelFavourite(
        level, PlayerPrefsManager::GetPlayerLevelFavourite(level) == 1 ? 0 : 1);
}
