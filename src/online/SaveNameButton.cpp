#include "online/SaveNameButton.h"

#include <memory>

#include "online/PlayerIdentity.h"
#include "online/StarsClient.h"
#include "settings/PlayerPrefsManager.h"

void SaveNameButton::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
    nameField = gameObject().GetComponentInParent<engine::ui::InputField>();
}

void SaveNameButton::Start() {
    if (nameField) nameField->SetText(PlayerPrefsManager::GetPlayerName());
    if (button) button->onClick.AddListener([this] { SaveMyName(); });
    ShowSavingIco(false);
}

void SaveNameButton::SaveMyName() {
    if (!nameField || nameField->text().empty()) return;
    nameField->characterLimit = kNameLimit;
    const std::string name = online::CleanPlayerName(nameField->text());
    nameField->SetText(name);
    // Stored before anything is sent, so the name survives a failed request and reaches the
    // server with the next score or stars request.
    PlayerPrefsManager::SetPlayerName(name);
    ShowSavingIco(true);
    StartCoroutine(SaveNameToDatabaseIE());
}

engine::Routine SaveNameButton::SaveNameToDatabaseIE() {
    ShowSavingIco(true);
    const int stars = online::StarsTotal(kStarsLevels);
    auto request = online::RequestInsertPlayerStars(PlayerPrefsManager::GetPlayerID(),
                                                    online::PlayerNameForServer(), stars);
    // A failed request is not reported: the panel closes as after a success.
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    ShowSavingIco(false);
    if (closeChangeNamePanel) closeChangeNamePanel();
}

void SaveNameButton::ShowSavingIco(bool shown) {
    if (savingIco) savingIco->SetActive(shown);
}
