#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;

// A diamond placed in classic levels that never moves; collected like any diamond.
class GemStatic : public engine::Component {
public:
    engine::Ref<BoardPlay> gameplayManager;

    void Awake() override;
    void OnTriggerStay(engine::Collider& other) override;
    bool ListensForStay(const engine::Collider& other) const override;
};
