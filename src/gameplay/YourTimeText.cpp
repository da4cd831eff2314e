/*
 * Fills the label a single time, in Start, from references that Awake looked up.
 */
#include "gameplay/YourTimeText.h"

#include "gameplay/GameplayManager.h"
#include "gameplay/TextPulse.h"
#include "settings/Constans.h"

void YourTimeText::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    text = gameObject().GetComponent<engine::ui::UiText>();
}

void YourTimeText::Start() {
    if (!gameplayManager || !text) return;
    const float time = gameplayManager->TimeElapsedClassic();
    const float record = gameplayManager->WorldRecordForThisLevel();
    text->text = Constans::GetTranslation("your_time") + ": " +
                 gameplayManager->FloatToTime(time, "0:00.000");
    // A record of 0 counts as none, so the pulse plays; a negative record rules it out. With a
    // record of 12.5, a time of 12.4 pulses and 12.5 does not.
    if ((time < record || record == 0) && record >= 0)
        if (auto* pulse = gameObject().GetComponent<TextPulse>()) pulse->Play();
}
