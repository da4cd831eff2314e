#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

// Soil: it exists only to be dug away by the player walking into it.
class Grass : public engine::Component {
public:
    void OnTriggerStay(engine::Collider& other) override;
    bool ListensForStay(const engine::Collider& other) const override;
};
