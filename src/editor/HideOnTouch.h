#pragma once
#include "platform/core/World.h"

// Hides its object once the screen has been touched: key captions mean nothing on a phone.
class HideOnTouch : public engine::Component {
public:
    void Update() override;
};
