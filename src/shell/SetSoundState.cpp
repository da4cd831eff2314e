#include "shell/SetSoundState.h"

#include "platform/core/Object.h"
#include "platform/ui/Slider.h"
#include "settings/PlayerPrefsManager.h"

void SetSoundState::Start() {
    slider = gameObject().GetComponent<engine::ui::Slider>();
    if (slider) slider->SetValueWithoutNotify(float(PlayerPrefsManager::GetSoundState()));
}

void SetSoundState::Update() {
    // Cut towards zero: only a slider right at its end switches the sound on.
    if (slider) PlayerPrefsManager::SetSoundState(int(slider->value()));
}
