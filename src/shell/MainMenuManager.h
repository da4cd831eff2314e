#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The main menu: the first scene of the app and the hub between the modes. Its actions are
// bound to the menu's buttons; its panels (classic levels, options, ranking, change name, time
// level) are objects of the menu scene that it shows and hides.
class MainMenuManager : public engine::Component {
public:
    // The text put on the clipboard by the share button, before the store link.
    static constexpr const char* kShareText = "Krumbel 3.0:\n";
    // How long the "copied" confirmation stays, in seconds.
    static constexpr float kConfirmationTime = 2;

    engine::Ref<engine::Object> chooseClassicLevelPanel;
    engine::Ref<engine::Object> optionsPanel;
    engine::Ref<engine::Object> rankingPanel;
    engine::Ref<engine::Object> changeNamePanel;
    engine::Ref<engine::Object> chooseTimeLevelPanel;
    // Shown for a moment after sharing.
    engine::Ref<engine::Object> shareConfirmation;
    // Asks whether to leave the game; the back key on the menu and the quit button open it.
    engine::Ref<engine::Object> quitPanel;

    void Awake() override;
    void Start() override;
    void Update() override;

    void PlayTimeChallenge();
    void ShowClassicLevels();
    void CloseClassicLevelPanel();
    void ShowOptions();
    void HideOptions();
    void ShowRankingPanel();
    void CloseRankingPanel();
    void ShowChangeNamePanel();
    void CloseChangeNamePanel();
    void PlayPlayerChallenge();
    void ShareButton();
    void RateGame();
    void CloseTimeLevelPanel();
    void OpenOtherGame(int index);
    void ShowQuitPanel();
    void CloseQuitPanel();
    void QuitGame();

private:
    float confirmationLeft_ = 0;
};
