#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

// Marks or unmarks the players' level being played (GameManager::playerChallengeLevelId) as a
// favourite on this device. Its button's picture and label are yellow while the level is one.
class FavouriteButton : public engine::Component {
public:
    static constexpr engine::Color kFavouriteColor{1.0f, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr engine::Color kOtherColor{1, 1, 1, 1};

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::UiText> text;

    void Awake() override;
    void Start() override;
    void Update() override;
    void SwitchVavourites();
};
