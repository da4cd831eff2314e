#include "board/BoardRules.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"

bool SharesCellWithOtherThanPlayer(const engine::Object& self, float radius) {
    // Any one will do, so the first found is taken without collecting and sorting them all.
    return engine::World::Current().physics().OverlapCircleFirst(
               self.position().xy(), radius, engine::Layers::kAll, [&](const engine::Collider& c) {
                   const engine::Object& other = c.gameObject();
                   return &other != &self && other.tag != tags::kPlayer;
               }) != nullptr;
}
