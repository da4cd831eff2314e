#pragma once
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

// The record animations of the result texts: once played, the text swells and shrinks in a
// highlight colour until the panel goes away.
class TextPulse : public engine::Component {
public:
    engine::Color highlight = engine::Color::FromBytes(255, 214, 90);
    // Share of the font size the text grows by at the top of a beat.
    float amount = 0.08f;
    float beatsPerSecond = 1.5f;

    void Play();
    bool IsPlaying() const { return playing_; }
    void Update() override;

private:
    engine::Ref<engine::ui::UiText> text_;
    float baseSize_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
};
