#include "board/SpriteFlipper.h"

#include <cmath>

namespace {
// Vertical travel per step is scaled by this before it is compared with the threshold below.
constexpr float kVerticalSpeedScale = 10;
// Below this scaled vertical speed the object counts as moving sideways or standing.
constexpr float kVerticalMotionThreshold = 0.05f;
}  // namespace

void SpriteFlipper::Awake() {
    mySprite = gameObject().GetComponent<engine::SpriteRenderer>();
}

void SpriteFlipper::Start() {
    lastPositionX = position().x;
    lastPositionY = position().y;
}

void SpriteFlipper::FixedUpdate() {
    const engine::Vec3& p = position();
    speedX = p.x - lastPositionX >= 0 ? 1.f : -1.f;
    speedY = (p.y - lastPositionY) * kVerticalSpeedScale;
    lastPositionX = p.x;
    lastPositionY = p.y;
    if (std::fabs(speedY) < kVerticalMotionThreshold && mySprite) mySprite->flipX = speedX >= 0;
}
