/*
 * Gives the image on its own object a sprite drawn at random from a row holder's icons, and leaves
 * it unchanged when image, holder or icons are missing.
 */
#include "shell/challenge/GetRandomImageAsLevelLogo.h"

#include "platform/core/Random.h"
#include "shell/challenge/UserLevelHolder.h"

void GetRandomImageAsLevelLogo::Start() {
    image = gameObject().GetComponent<engine::ui::UiImage>();
    const UserLevelHolder* holder = engine::FindObjectOfType<UserLevelHolder>();
    if (!image || !holder || holder->iconSprites.empty()) return;
    const auto& icons = holder->iconSprites;
    image->sprite = icons[size_t(engine::Random::Range(0, int(icons.size())))];
}
