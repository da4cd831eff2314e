#include "gameplay/TextPulse.h"

#include <cmath>

void TextPulse::Play() {
    if (playing_) return;
    text_ = gameObject().GetComponent<engine::ui::UiText>();
    if (!text_) return;
    baseSize_ = text_->fontSize;
    text_->color = highlight;
    playing_ = true;
}

void TextPulse::Update() {
    if (!playing_ || !text_) return;
    // Unscaled, so the panel still lives while the play is frozen.
    elapsed_ += engine::World::Current().unscaledDeltaTime();
    const float beat = 0.5f - 0.5f * std::cos(elapsed_ * beatsPerSecond * 6.2831853f);
    text_->fontSize = baseSize_ * (1 + amount * beat);
}
