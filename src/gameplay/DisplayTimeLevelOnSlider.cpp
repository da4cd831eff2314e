/*
 * Writes the translated word and the current level number in each update, reading the level from
 * the process-wide GameManager rather than from the scene.
 */
#include "gameplay/DisplayTimeLevelOnSlider.h"

#include "gameplay/GameManager.h"
#include "platform/ui/UiText.h"
#include "settings/Constans.h"

void DisplayTimeLevelOnSlider::Awake() {
    text = gameObject().GetComponent<engine::ui::UiText>();
}

void DisplayTimeLevelOnSlider::Update() {
    if (text)
        text->text = Constans::GetTranslation("level") + ": " +
                     std::to_string(GameManager::Instance().LevelTimeChallenge());
}
