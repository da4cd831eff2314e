/*
 * A label component that finds its text on its own object and refreshes it continually.
 */
#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

// The stored time-challenge high score.
class DisplayBestScore : public engine::Component {
public:
    engine::Ref<engine::ui::UiText> text;

    void Awake() override;
    void Update() override;
};
