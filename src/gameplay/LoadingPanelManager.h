#pragma once
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

// The please-wait panel "Prefabs/LoadingPanel" that a scene shows while it waits for the server:
// its first text says what is awaited, and a picture turns to show the wait goes on. A wait that
// fails puts the translated connection error in place of the text and shows a button out, so
// nobody is left before a panel that never goes away.
class LoadingPanelManager : public engine::Component {
public:
    // Turns of the waiting picture per second.
    static constexpr float kSpinSpeed = 0.8f;

    engine::Ref<engine::ui::UiText> text;
    engine::Ref<engine::Object> spinner;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::UiText> backLabel;

    void Awake() override;
    // Unscaled, so it turns under a pause too.
    void Update() override;

    void SetText(const std::string& message);
    const std::string& Text() const;
    // The waiting look again with this text (a panel kept on its scene and shown for each wait,
    // such as the editor's): the spinner turns and the button is hidden.
    void ShowWaiting(const std::string& message);
    bool ShowsError() const { return showsError_; }
    // The translation of "connection_error" in place of the text, the spinner gone, and the back
    // button shown, captioned with the translation of labelKey; it (and Enter or Escape) runs
    // onBack.
    void ShowConnectionError(const std::string& labelKey, std::function<void()> onBack);
    // The same with a message of the caller's in place of the connection error.
    void ShowMessage(const std::string& message, const std::string& labelKey,
                     std::function<void()> onBack);
    // The back button's action; nothing until an error is shown.
    void Back();

private:
    std::function<void()> onBack_;
    bool showsError_ = false;
};
