/*
 * Start loads the stored volume into the slider before Update begins writing the slider's value
 * back; without that order the stored volume would be overwritten.
 */
#include "shell/SetMusicState.h"

#include "platform/core/Object.h"
#include "platform/ui/Slider.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/MusicManager.h"

void SetMusicState::Start() {
    slider = gameObject().GetComponent<engine::ui::Slider>();
    if (slider) slider->SetValueWithoutNotify(PlayerPrefsManager::GetMusicState());
}

void SetMusicState::Update() {
    if (!slider) return;
    PlayerPrefsManager::SetMusicState(slider->value());
    if (MusicManager::instance) MusicManager::instance->ChangeVolume(slider->value());
}
