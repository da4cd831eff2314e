#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

// A prompt that tells the player what to press: the current language's text of keysKey (naming
// the keys) on a desktop, and of touchKey once a touch has been seen.
class TranslateByInput : public engine::Component {
public:
    std::string touchKey, keysKey;
    engine::Ref<engine::ui::UiText> text;

    void Start() override;
    // A touch may come at any time; the prompt follows it.
    void Update() override;

private:
    void Show(bool touch);
    bool touch_ = false;
};
