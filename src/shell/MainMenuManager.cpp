/*
 * Runs the menu scene by switching its panels, starting the play scenes and passing share, rating
 * and quit requests to the platform services. Start hides the panels, and the button actions then
 * open and close them. Sharing sets confirmationLeft_, which Update counts down to hide the note
 * again.
 */
#include "shell/MainMenuManager.h"

#include "gameplay/GameManager.h"
#include "gameplay/SceneNames.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/services/AppQuit.h"
#include "platform/services/AppSettings.h"
#include "platform/services/Clipboard.h"
#include "platform/services/OpenUrl.h"
#include "settings/PlayerPrefsManager.h"

namespace {
// An empty reference is skipped, so the actions also work in a scene that leaves a panel unset.
void Show(engine::Ref<engine::Object>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
}  // namespace

void MainMenuManager::Awake() {
    PlayerPrefsManager::InitializePreferences();
}

void MainMenuManager::Start() {
    Show(chooseTimeLevelPanel, false);
    Show(chooseClassicLevelPanel, false);
    Show(optionsPanel, false);
    Show(rankingPanel, false);
    Show(changeNamePanel, false);
    Show(shareConfirmation, false);
    Show(quitPanel, false);
}

void MainMenuManager::Update() {
    // Zero or less means no note is timed, so the hide runs once, in the frame that uses up the
    // time: 0.5 left and a 0.6 second frame give -0.1.
    if (confirmationLeft_ > 0) {
        confirmationLeft_ -= engine::Time::deltaTime();
        if (confirmationLeft_ <= 0) Show(shareConfirmation, false);
    }
}

void MainMenuManager::PlayTimeChallenge() {
    GameManager::Instance().NewGame();
    engine::SceneManager::LoadScene(scenes::kTimeChallenge);
}

void MainMenuManager::ShowClassicLevels() {
    Show(chooseClassicLevelPanel, true);
}
void MainMenuManager::CloseClassicLevelPanel() {
    Show(chooseClassicLevelPanel, false);
}
void MainMenuManager::ShowOptions() {
    Show(optionsPanel, true);
}
void MainMenuManager::HideOptions() {
    Show(optionsPanel, false);
}
void MainMenuManager::ShowRankingPanel() {
    Show(rankingPanel, true);
}
void MainMenuManager::CloseRankingPanel() {
    Show(rankingPanel, false);
}
void MainMenuManager::ShowChangeNamePanel() {
    Show(changeNamePanel, true);
    Show(rankingPanel, false);
}
void MainMenuManager::CloseChangeNamePanel() {
    Show(changeNamePanel, false);
    // Closing leads back to the ranking, which ShowChangeNamePanel hid.
    Show(rankingPanel, true);
}
void MainMenuManager::CloseTimeLevelPanel() {
    Show(chooseTimeLevelPanel, false);
}

void MainMenuManager::PlayPlayerChallenge() {
    engine::SceneManager::LoadScene(scenes::kPlayerChallenge);
}

void MainMenuManager::ShareButton() {
    // A share sheet shows itself; only a copy to the clipboard needs the note.
    if (!engine::ShareText(kShareText + engine::AppSettings::Current().storeLink)) return;
    Show(shareConfirmation, true);
    // Sharing again while the note is up restarts the full time instead of adding to it.
    confirmationLeft_ = kConfirmationTime;
}

void MainMenuManager::RateGame() {
    engine::OpenUrl(engine::AppSettings::Current().storeLink);
}

void MainMenuManager::OpenOtherGame(int index) {
    const auto& links = engine::AppSettings::Current().otherGamesLinks;
    // An index outside the list opens nothing: with three links, 0 to 2 work, while -1 and 3 are
    // ignored.
    if (index >= 0 && size_t(index) < links.size()) engine::OpenUrl(links[size_t(index)]);
}

void MainMenuManager::ShowQuitPanel() {
    // Where the app cannot end itself (a browser tab) there is nothing to confirm.
    if (!engine::CanQuit()) return;
    Show(quitPanel, true);
}
void MainMenuManager::CloseQuitPanel() {
    Show(quitPanel, false);
}
void MainMenuManager::QuitGame() {
    engine::RequestQuit();
}
