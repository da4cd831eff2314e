#include "gameplay/LoadingPanelManager.h"

#include "platform/ui/UiImage.h"
#include "settings/Constans.h"
#include "settings/Translate.h"

void LoadingPanelManager::Awake() {
    if (backButton) backButton->gameObject().SetActive(false);
}

void LoadingPanelManager::Update() {
    if (!spinner || showsError_) return;
    if (auto* image = spinner->GetComponent<engine::ui::UiImage>())
        image->rotation -= 360 * kSpinSpeed * engine::World::Current().unscaledDeltaTime();
}

void LoadingPanelManager::SetText(const std::string& message) {
    if (text) text->text = message;
}

void LoadingPanelManager::ShowConnectionError(const std::string& labelKey,
                                              std::function<void()> onBack) {
    showsError_ = true;
    onBack_ = std::move(onBack);
    SetText(Constans::GetTranslation("connection_error"));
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
    if (!showsError_ || !onBack_) return;
    // The action may destroy this panel; it runs from a copy.
    const std::function<void()> action = onBack_;
    action();
}
