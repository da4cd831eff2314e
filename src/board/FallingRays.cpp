#include "board/FallingRays.h"

#include <algorithm>

#include "board/BoardRules.h"
#include "board/Player.h"
#include "platform/core/World.h"

using engine::Vec2;

namespace {
// The down and side rays start this far beyond the collider, so they begin just inside the
// neighbouring cell and never see the element itself.
constexpr float kRayInset = 0.1f;
// The diagonal ray runs down from the centre of the cell beside, through its lower half and the
// top of the cell below it.
constexpr float kDiagonalLength = 2 * Motion::rayWidth;
constexpr Vec2 kDown{0, -1};
// The rays reach a cell to either side and one below; this slack keeps float noise in the
// element's position from moving the box into other cells.
constexpr float kStampSlack = 0.25f;
// The down ray's box is widened by this, little enough to keep it out of the element's own cell.
constexpr float kDownSlack = 0.05f;
}  // namespace

FallingRays::FallingRays(const engine::Object& self, float radius, int mask)
    : self_(self), reach_(radius + kRayInset), mask_(mask) {}

engine::Collider* FallingRays::Cast(Vec2 origin, Vec2 direction, float length) const {
    return engine::World::Current()
        .physics()
        .Raycast(origin, direction, length, mask_, &self_)
        .collider;
}

engine::Collider* FallingRays::Down() const {
    const Vec2 at = self_.position().xy();
    return Cast({at.x, at.y - reach_}, kDown, Motion::rayWidth);
}

engine::Collider* FallingRays::Side(int side) const {
    const Vec2 at = self_.position().xy();
    return Cast({at.x + float(side) * reach_, at.y}, {float(side), 0}, Motion::rayWidth);
}

engine::Collider* FallingRays::Diagonal(int side) const {
    const Vec2 at = self_.position().xy();
    return Cast({at.x + float(side), at.y}, kDown, kDiagonalLength);
}

bool FallingRays::CanRoll(int side) const {
    if (Side(side)) return false;
    engine::Collider* below = Diagonal(side);
    return !below || below->gameObject().tag == tags::kPlayer;
}

bool FallingRays::Arrive(State m, bool (*sinksInto)(const engine::Object& below), float fallSpeed,
                         const std::function<void(Player&)>& hitPlayer) const {
    engine::Collider* below = Down();
    if (!below) {
        m.isStanding = false;
        m.targetPosition = m.targetPosition + engine::Vec3::Down();
        m.speed = fallSpeed;
        return false;
    }
    const std::string& tag = below->gameObject().tag;
    // One that never stood (falling, rolling, just placed) hits the player under it; one resting
    // on the player does not.
    Player* player = tag == tags::kPlayer && !m.isStanding ? Player::Current() : nullptr;
    if (player &&
        IsWithin(engine::Vec3::Distance(self_.position(), player->position()), kLethalReach))
        hitPlayer(*player);
    m.isStanding = true;
    if (sinksInto(below->gameObject())) {
        m.targetPosition = m.targetPosition + engine::Vec3::Down();
    } else if (IsRollOff(tag)) {
        TryRoll(1, m.canRollRight, m.speedRotation, m.isStanding);
        TryRoll(-1, m.canRollLeft, m.speedRotation, m.isStanding);
        return true;
    }
    return false;
}

void FallingRays::Roll(State m, bool pushed) {
    if (m.canRollLeft) {
        if (m.canRollRight) {
            m.speedRotation = -kRollTurn;
            m.canRollLeft = false;
        } else if (!pushed) {
            m.targetPosition = m.targetPosition + engine::Vec3::Left();
            m.speed = kRollSpeed;
        }
    }
    if (m.canRollRight && !pushed) {
        m.targetPosition = m.targetPosition + engine::Vec3::Right();
        m.speed = kRollSpeed;
    }
}

void FallingRays::TryRoll(int side, bool& canRoll, float& speedRotation, bool& isStanding) const {
    canRoll = CanRoll(side);
    if (!canRoll) return;
    speedRotation = side > 0 ? -kRollTurn : kRollTurn;
    isStanding = false;
}

engine::Aabb FallingRays::LookBox() const {
    const Vec2 at = self_.position().xy();
    // The side rays and the diagonal ones (a cell aside) reach across, the down ray and the
    // diagonal ones down.
    const float across = std::max(1.f, reach_ + Motion::rayWidth) + kStampSlack;
    const float down = std::max(kDiagonalLength, reach_ + Motion::rayWidth) + kStampSlack;
    return {at.x - across, at.y - down, at.x + across, at.y + kStampSlack};
}

engine::Aabb FallingRays::DownBox() const {
    const Vec2 at = self_.position().xy();
    const float top = at.y - reach_;
    return {at.x - kDownSlack, top - Motion::rayWidth - kDownSlack, at.x + kDownSlack,
            top + kDownSlack};
}

uint64_t FallingRays::Stamp() const {
    return engine::World::Current().physics().BoxStamp(LookBox());
}
