#pragma once
#include "platform/core/World.h"

class GameplayManager;

// The new-world-record note of the time challenge's panel: plays its animation when the
// server answered the score with "NEW RECORD", and stays hidden otherwise.
class NewWorldRecordTimeChallengeTextManager : public engine::Component {
public:
    void Start() override;
};
