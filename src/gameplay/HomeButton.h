#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

// A button that goes straight to the main menu, without an advert.
class HomeButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;

    void Awake() override;
    void Start() override;
    void GotToStartScreen();
};
