/*
 * Keeps the current world's physics in step with collider state: a collider is listed while active
 * and enabled, and taken out when disabled or destroyed.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace engine {

void Collider::Awake() {
    if (IsActiveAndEnabled()) World::Current().physics().Add(this);
}

void Collider::OnDestroy() {
    World::Current().physics().Remove(this);
}

void Collider::OnEnabledChanged() {
    auto& physics = World::Current().physics();
    if (IsActiveAndEnabled())
        physics.Add(this);
    else
        physics.Remove(this);
}

}  // namespace engine
