#pragma once
#include <string>

#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class PopulateUserLevelsHolder;

// One order button of the players' challenge list: a click lists every level again in the
// button's order ("favourite": the favourites only). The button of the order shown stands out.
class PlayersChallengesOrderButtons : public engine::Component {
public:
    std::string orderBy;
    engine::Ref<PopulateUserLevelsHolder> list;
    // The button's colour while the list shows its order, and otherwise.
    engine::Color shownColor{1, 1, 1, 1};
    engine::Color otherColor{1, 1, 1, 1};

    void Awake() override;
    void Start() override;
    void Update() override;
    void Order();
};
