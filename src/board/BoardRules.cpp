#include "board/BoardRules.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"

bool SharesCellWithOtherThanPlayer(const engine::Object& self, float radius) {
    auto& physics = engine::World::Current().physics();
    for (engine::Collider* c : physics.OverlapCircleAll(self.position().xy(), radius)) {
        const engine::Object& other = c->gameObject();
        if (&other != &self && other.tag != tags::kPlayer) return true;
    }
    return false;
}
