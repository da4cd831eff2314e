#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

// The running time-challenge score, after the translated word for it.
class DisplayScore : public engine::Component {
public:
    engine::Ref<engine::ui::UiText> text;

    void Awake() override;
    void Update() override;
};
