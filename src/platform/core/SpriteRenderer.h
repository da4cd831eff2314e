#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/core/Name.h"

namespace engine {

// Draws a named sprite animation at its object's place. With an animator on the same object
// the animator's current state chooses the animation.
class SpriteRenderer : public Component {
public:
    explicit SpriteRenderer(std::string_view s = {}, int order = 0)
        : sprite(s), sortingOrder(order) {}
    Name sprite;
    Color color;
    bool flipX = false;
    // Higher orders are drawn later (above): the board, then elements, then the player and effects.
    int sortingOrder = 0;
    // Size of the drawn sprite in world units.
    float size = 1;
};

}  // namespace engine
