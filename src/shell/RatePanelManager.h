#pragma once
#include "platform/core/Component.h"

// The rate-the-game panel and its three answers. It shows on the starts whose count reaches
// kPromptOnCount (every fourth one), until the player answers it for good.
class RatePanelManager : public engine::Component {
public:
    static constexpr int kPromptOnCount = 4;
    void Start() override;
    void RateGameNow();
    void RateGameLater();
    void RateGameNever();
};
