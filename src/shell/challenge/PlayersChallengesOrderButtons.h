#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

class PopulateUserLevelsHolder;

// One order button of the players' challenge list: a click lists every level again in the
// button's order ("favourite": the favourites only).
class PlayersChallengesOrderButtons : public engine::Component {
public:
    std::string orderBy;
    engine::Ref<PopulateUserLevelsHolder> list;

    void Awake() override;
    void Start() override;
    void Order();
};
