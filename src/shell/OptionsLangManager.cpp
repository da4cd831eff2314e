/*
 * Awake finds the button on the same object and Start binds its click to ChooseLanguage.
 */
#include "shell/OptionsLangManager.h"

#include "gameplay/SceneNames.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "settings/PlayerPrefsManager.h"

void OptionsLangManager::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
}

void OptionsLangManager::Start() {
    if (button) button->onClick.AddListener([this] { ChooseLanguage(); });
}

void OptionsLangManager::ChooseLanguage() {
    // Stored before the load, so the reloaded scene finds the new language.
    PlayerPrefsManager::SetLanguageKey(lang);
    engine::SceneManager::LoadScene(scenes::kStart);
}
