#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

// The close button of the top-100 panel: removes the object that holds it, the panel.
class CloseRankingPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;

    void Awake() override;
    void Start() override;
    void Close();
};
