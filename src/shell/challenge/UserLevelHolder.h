#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

// The parts of one row of the players' challenge list, which the list fills in; no behaviour of
// its own.
class UserLevelHolder : public engine::Component {
public:
    // The sprites a row may show as its logo (GetRandomImageAsLevelLogo).
    std::vector<std::string> iconSprites;
    engine::Ref<engine::ui::UiImage> randomLogo;
    engine::Ref<engine::ui::UiText> levelIdText;
    engine::Ref<engine::ui::UiText> createdTxt;
    engine::Ref<engine::ui::UiText> playedTxt;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::Object> completedIco;
    engine::Ref<engine::Object> favouriteIco;
};
