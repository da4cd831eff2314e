/*
 * Declares the component that polls the gameplay manager and shows the diamonds still needed.
 */
#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

class GameplayManager;

// The diamonds-left counter: rewritten every frame.
class HowMuchToCollectText : public engine::Component {
public:
    engine::Ref<engine::ui::UiText> text;
    engine::Ref<GameplayManager> gameplayManager;
    // The number last written to the text.
    int howMuchToEnd = 0;

    void Awake() override;
    void Update() override;
};
