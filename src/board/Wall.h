#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;

// The destructible wall: blocks like a brick, but blasts remove it, and tapping it fires the
// armed time-challenge bomb.
class Wall : public engine::Component {
public:
    engine::Ref<BoardPlay> gameplayManger;

    void Awake() override;
    void OnMouseOver() override;
};
