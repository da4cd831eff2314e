#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"
#include "shell/ranking/top100ranking.h"

// The top-100 panel's title: the level whose list is shown.
class RankingPanelLevelNo : public engine::Component {
public:
    engine::Ref<engine::ui::UiText> text;
    engine::Ref<::top100ranking> top100ranking;

    void Awake() override;
    void Update() override;
};
