#pragma once
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "shell/ranking/top100ranking.h"

// A level button of the top-100 panel: shows its level's list when clicked, and stands out
// (no shadow, a paler face) while its level is the one shown.
class ShowRankingForLevel : public engine::Component {
public:
    static constexpr float kChosenAlpha = 0.6f;

    // The level (999: the time challenge).
    int levelNo = 0;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<::top100ranking> top100ranking;
    engine::Ref<engine::ui::Shadow> shadow;
    // Shows the level number, when the button has one.
    engine::Ref<engine::ui::UiText> levelNoText;
    engine::Ref<engine::ui::UiImage> buttonImage;
    engine::Color buttonColor;

    void Awake() override;
    void Start() override;
    void Update() override;
};
