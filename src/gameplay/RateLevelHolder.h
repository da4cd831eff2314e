#pragma once
#include <vector>

#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

// Five star buttons that rate the players' level being played (GameManager's
// playerChallengeLevelId) from 1 to 5: a click lights the stars up to the one clicked and sends
// that rating, every click anew. Hidden in a test drive and for a board that is on no server.
class RateLevelHolder : public engine::Component {
public:
    static constexpr int kStars = 5;

    // The stars from the lowest to the highest, each carrying a button.
    std::vector<engine::Ref<engine::Object>> rateStars;
    engine::Ref<engine::ui::Button> star1, star2, star3, star4, star5;
    engine::Color colorWhite = engine::Color::FromBytes(255, 255, 255, 255);
    engine::Color colorYellow = engine::Color::FromBytes(255, 255, 0, 255);

    void Start() override;

    void Rate1() { Rate(1); }
    void Rate2() { Rate(2); }
    void Rate3() { Rate(3); }
    void Rate4() { Rate(4); }
    void Rate5() { Rate(5); }

    engine::Routine RateLevelIE(int rating);

private:
    void Rate(int stars);
};
