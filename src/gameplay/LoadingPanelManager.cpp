/*
 * Switches one panel between a waiting look and a message look, with showsError_ telling which one
 * holds. ShowWaiting and ShowMessage set the flag, the callback, the text, the spinner and the
 * button together; Update turns the spinner only while waiting, and Back runs the callback only in
 * the message look.
 */
#include "gameplay/LoadingPanelManager.h"

#include "platform/ui/UiImage.h"
#include "settings/Constans.h"
#include "settings/Translate.h"

void LoadingPanelManager::Awake() {
    if (backButton) backButton->gameObject().SetActive(false);
}

void LoadingPanelManager::Update() {
    if (!spinner || showsError_) return;
    // 0.8 turns of 360 degrees are 288 degrees a second, so a frame of 1/60 s turns the picture by
    // 4.8.
    if (auto* image = spinner->GetComponent<engine::ui::UiImage>())
        image->rotation -= 360 * kSpinSpeed * engine::World::Current().unscaledDeltaTime();
}

void LoadingPanelManager::SetText(const std::string& message) {
    if (text) text->text = message;
}

const std::string& LoadingPanelManager::Text() const {
    // Static, because the function returns a reference that must outlive the call when there is no
    // label.
    static const std::string kNone;
    return text ? text->text : kNone;
}

void LoadingPanelManager::ShowWaiting(const std::string& message) {
    SetText(message);
    showsError_ = false;
    onBack_ = nullptr;
    if (spinner) spinner->SetActive(true);
    if (backButton) backButton->gameObject().SetActive(false);
}

void LoadingPanelManager::ShowConnectionError(const std::string& labelKey,
                                              std::function<void()> onBack) {
    ShowMessage(Constans::GetTranslation("connection_error"), labelKey, std::move(onBack));
}

void LoadingPanelManager::ShowMessage(const std::string& message, const std::string& labelKey,
                                      std::function<void()> onBack) {
    showsError_ = true;
    onBack_ = std::move(onBack);
    SetText(message);
    if (spinner) spinner->SetActive(false);
    if (backLabel) {
        // The caption's own translating label would put its first key back when first shown.
        if (auto* translate = backLabel->gameObject().GetComponent<Translate>())
            translate->translateKey = labelKey;
        backLabel->text = Constans::GetTranslation(labelKey);
    }
    if (backButton) backButton->gameObject().SetActive(true);
}

void LoadingPanelManager::Back() {
    // Calling an empty std::function would throw, so a message shown without an action leaves the
    // button idle.
    if (!showsError_ || !onBack_) return;
    // The action may destroy this panel; it runs from a copy.
    const std::function<void()> action = onBack_;
    action();
}
