#pragma once
#include <string>

#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

// One row of the best-players list: the place, the name and the star total or score.
class ItemToPopulatePlayer : public engine::Component {
public:
    static constexpr engine::Color kPlayerColor{1.0f, 235 / 255.0f, 4 / 255.0f, 1.0f};

    // Objects carrying the three text labels.
    engine::Ref<engine::Object> placeText;
    engine::Ref<engine::Object> nameText;
    engine::Ref<engine::Object> starsCountText;

    void SetPlace(const std::string& place);
    void SetPlayerName(const std::string& name);
    void SetPlayerStarsCount(const std::string& count);
    // The player's own row: all three labels yellow.
    void ChangeTextColorToPlayer();
};
