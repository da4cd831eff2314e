/*
 * Each button stores its own type on a click and compares the stored type with it every frame. The
 * buttons need no link to each other: a click on one recolours the others at their next Update.
 */
#include "shell/MenuControlsManager.h"

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "settings/PlayerPrefsManager.h"

void MenuControlsManager::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
    image = gameObject().GetComponent<engine::ui::UiImage>();
}

void MenuControlsManager::Start() {
    if (button) button->onClick.AddListener([this] { ChangeButton(); });
}

void MenuControlsManager::Update() {
    if (image) image->color = PlayerPrefsManager::GetControlsType() == type ? green : gray;
}

void MenuControlsManager::ChangeButton() {
    PlayerPrefsManager::SetControlsType(type);
}
