#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Image.h"

namespace engine {

// Draws a named sprite animation at its object's place. With an animator on the same object
// the animator's current state chooses the animation.
class SpriteRenderer : public Component {
public:
    explicit SpriteRenderer(std::string s = {}, int order = 0)
        : sprite(std::move(s)), sortingOrder(order) {}
    std::string sprite;
    Color color;
    bool flipX = false;
    // Higher orders are drawn later (above): the board, then elements, then the player and effects.
    int sortingOrder = 0;
    // Size of the drawn sprite in world units.
    float size = 1;
};

}  // namespace engine
