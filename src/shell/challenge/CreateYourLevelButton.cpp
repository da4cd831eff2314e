/*
 * Opens the level editor through the scene's PlayersChallengeManager once the server has answered
 * a reachability check. Start locks the button, adds the click handler and then sets caption and
 * lock from the one result.
 */
#include "shell/challenge/CreateYourLevelButton.h"

#include "online/ServerAddress.h"
#include "platform/services/Reachability.h"
#include "settings/Constans.h"
#include "shell/challenge/PlayersChallengeManager.h"

void CreateYourLevelButton::Awake() {
    manager = engine::FindObjectOfType<PlayersChallengeManager>();
}

void CreateYourLevelButton::Start() {
    button = gameObject().GetComponent<engine::ui::Button>();
    text = gameObject().GetComponentInChildren<engine::ui::UiText>();
    if (!button) return;
    button->interactable = false;
    if (text) text->text = Constans::GetTranslation("checking_internet");
    button->onClick.AddListener([this] { GotoCreatePanel(); });
    const bool reachable = engine::IsReachable(online::ServerBaseUrl());
    if (text)
        text->text = Constans::GetTranslation(reachable ? "create_levels" : "connection_error");
    button->interactable = reachable;
}

void CreateYourLevelButton::GotoCreatePanel() {
    // The lookup is repeated at the click in case Awake found no manager.
    if (!manager) manager = engine::FindObjectOfType<PlayersChallengeManager>();
    if (manager) manager->LoadLevelGenerator();
}
