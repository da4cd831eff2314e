#pragma once
#include "platform/core/Ref.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/World.h"

// Mirrors a left-facing sprite while its object moves right or stands, and shows it unmirrored
// while it moves left; during vertical motion the mirroring stays as it was.
class SpriteFlipper : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> mySprite;
    float lastPositionX = 0, lastPositionY = 0;
    float speedX = 0, speedY = 0;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};
