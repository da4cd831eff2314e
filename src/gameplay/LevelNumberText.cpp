/*
 * Fills the title once, at Start, from the translated word and the manager's level number; later
 * changes to either don't show.
 */
#include "gameplay/LevelNumberText.h"

#include "gameplay/GameplayManager.h"
#include "platform/ui/UiText.h"
#include "settings/Constans.h"

void LevelNumberText::Start() {
    auto* text = gameObject().GetComponent<engine::ui::UiText>();
    auto* gm = engine::FindObjectOfType<GameplayManager>();
    if (!text || !gm) return;
    text->text = Constans::GetTranslation("level") + " " + std::to_string(gm->ThisClassicLevelNo());
}
