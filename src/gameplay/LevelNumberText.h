#pragma once
#include "platform/core/World.h"

// A panel title naming the classic level just played ("Level 7" in the current language).
class LevelNumberText : public engine::Component {
public:
    void Start() override;
};
