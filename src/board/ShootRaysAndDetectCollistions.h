#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

// The collision probe of the player and the monsters: a fan of short rays from the side of the
// element's box that faces the asked direction, reporting the first hit.
class ShootRaysAndDetectCollistions : public engine::Component {
public:
    // Inset of the ray origins from the box's edges.
    float skinWidth = 0.1f;
    // Length of each probe ray (the probe's own setting, not the shared one of stones).
    float rayWidth = 0.2f;
    // The probe casts totalRays + 1 rays.
    int totalRays = 4;
    int layerMask = engine::Layers::kAll;

    // Results of the last probe that hit something; kept when a later probe finds nothing.
    std::string colliderName;
    std::string colliderTag;
    engine::Ref<engine::Object> colliderObject;

    void Start() override;
    // Probes one of the four unit directions; true when some ray hit something. The rays pass
    // through the element itself and through alsoIgnore.
    bool Calculate(engine::Vec3 direction, const engine::Object* alsoIgnore = nullptr);

private:
    void Measure();
    bool measured_ = false;
    float width_ = 1, height_ = 1, horizontalSpacing_ = 0, verticalSpacing_ = 0;
};
