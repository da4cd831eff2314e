#include "board/Grass.h"

#include "board/BoardRules.h"
#include "platform/physics/Collider.h"

bool Grass::ListensForStay(const engine::Collider& other) const {
    return other.gameObject().tag == tags::kPlayer;
}

void Grass::OnTriggerStay(engine::Collider& other) {
    // Dug once the player's centre is halfway into the cell.
    if (other.gameObject().tag == tags::kPlayer &&
        IsWithin(engine::Vec3::Distance(position(), other.gameObject().position()),
                 kContactDistance))
        engine::Destroy(object());
}
