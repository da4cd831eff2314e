/*
 * Turns the play's death cause into a translation key and shows the translated line. Start reads
 * the cause once, so it must be set before this component starts.
 */
#include "gameplay/DeathCauseText.h"

#include "gameplay/GameplayManager.h"
#include "platform/ui/UiText.h"
#include "settings/Constans.h"

std::string DeathCauseText::KeyOf(DeathCause cause) {
    switch (cause) {
        case DeathCause::Crushed:
            return "death_crushed";
        case DeathCause::Caught:
            return "death_caught";
        case DeathCause::Burnt:
            return "death_burnt";
        case DeathCause::BlownUp:
            return "death_blown_up";
        case DeathCause::OutOfTime:
            return "death_out_of_time";
        // A cause without its own case also ends up with the empty key, which hides the line.
        case DeathCause::None:
            break;
    }
    return "";
}

void DeathCauseText::Start() {
    auto* gm = engine::FindObjectOfType<GameplayManager>();
    auto* text = gameObject().GetComponent<engine::ui::UiText>();
    // A missing manager counts as having no cause.
    const std::string key = gm ? KeyOf(gm->deathCause) : "";
    if (!text || key.empty()) {
        gameObject().SetActive(false);
        return;
    }
    text->text = Constans::GetTranslation(key);
}
