#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

// The save button of the change-name panel: cleans the typed name, stores it on the device and
// reports it to the server with the player's star total, then closes the panel.
class SaveNameButton : public engine::Component {
public:
    // The longest name the server shows.
    static constexpr int kNameLimit = 20;
    // The star total sent with a new name covers classic levels 1 to this one.
    static constexpr int kStarsLevels = 300;

    engine::Ref<engine::ui::Button> button;
    // The text input field this button sits in.
    engine::Ref<engine::ui::InputField> nameField;
    // Shown while the name is being sent.
    engine::Ref<engine::Object> savingIco;
    // Closes the change-name panel; the main menu binds it to its manager when it builds the
    // panel, which brings the best-players panel back.
    std::function<void()> closeChangeNamePanel;

    void Awake() override;
    void Start() override;

    void SaveMyName();
    engine::Routine SaveNameToDatabaseIE();

private:
    void ShowSavingIco(bool shown);
};
