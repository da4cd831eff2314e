#include "board/Stone.h"

#include "board/BoardExtent.h"
#include "board/BoardPlay.h"
#include "board/BoardRules.h"
#include "board/ChangeToDiamondAndBack.h"
#include "board/Explosion.h"
#include "board/Player.h"
#include "platform/physics/Collider.h"

using engine::Vec3;

namespace {
// A falling stone is a tenth slower than the player: 12 steps per cell.
constexpr float kFallSpeed = Motion::playerSpeed + Motion::playerSpeed * -0.1f;
// A pushed stone keeps pace with the player behind it.
constexpr float kPushSpeed = Motion::playerSpeed;
// Whatever lies within this distance of the stone's centre on arrival shares its cell.
constexpr float kSharedCellRadius = 0.1f;
constexpr int kLeft = -1;
constexpr int kRight = 1;

// A stone moves down into a magic wall with room (to be converted) and into lava (to be
// swallowed).
bool SinksInto(const engine::Object& below) {
    return (below.tag == tags::kMagicWall && !ChangeToDiamondAndBack::IsOccupied(below)) ||
           below.tag == tags::kLava;
}
}  // namespace

void Stone::Awake() {
    gameplayManger = engine::FindObjectOfType<BoardPlay>();
}

void Stone::Start() {
    Initialize();
}

void Stone::Initialize() {
    targetPosition = position();
    speed = kFallSpeed;
    gameObject().SetRotation(0);
}

FallingRays Stone::Rays() const {
    const engine::Collider* collider = myCollider();
    return FallingRays(gameObject(), collider ? collider->WorldRadius() : 0, mask);
}

bool Stone::IsEmpyUnderAndNotMoveSide() {
    return !Rays().Down();
}

bool Stone::CheckEmptyAndMoveRight() {
    canMoveRight = !Rays().Side(kRight) && isStanding;
    if (canMoveRight) WakeUp();
    return canMoveRight;
}

bool Stone::CheckEmptyAndMoveLeft() {
    canMoveLeft = !Rays().Side(kLeft) && isStanding;
    if (canMoveLeft) WakeUp();
    return canMoveLeft;
}

void Stone::CheckOverlapping() {
    if (SharesCellWithOtherThanPlayer(gameObject(), kSharedCellRadius)) engine::Destroy(object());
}

void Stone::FixedUpdate() {
    if (gameplayManger && gameplayManger->isEditorMode) return;
    if (position() == targetPosition)
        DecideUnlessAtRest();
    else
        checkedOverlapping = false;
    SetPosition(Vec3::MoveTowards(position(), targetPosition, speed));
    gameObject().SetRotation(gameObject().rotation() + speedRotation);
    SleepWhileAtRest();
}

void Stone::SleepWhileAtRest() {
    if (!atRest_ || !checkedOverlapping || canMoveRight || canMoveLeft ||
        position() != targetPosition)
        return;
    // Something that changed around the stone during its own decision is looked at next step.
    const FallingRays rays = Rays();
    // Resting on something it does not roll off, only the down ray was asked.
    if (rays.Stamp() == restStamp_)
        SleepUntilChangeIn(lookedAside_ ? rays.LookBox() : rays.DownBox());
}

void Stone::DecideUnlessAtRest() {
    // A stone that stood still at its last decision, with nothing asked of it since and
    // nothing changed where its rays look, would take the same decision again.
    const uint64_t stamp = Rays().Stamp();
    if (atRest_ && stamp == restStamp_ && checkedOverlapping && !canMoveRight && !canMoveLeft)
        return;
    Decide();
    atRest_ = targetPosition == position() && isStanding && speedRotation == 0;
    restStamp_ = stamp;
}

void Stone::Decide() {
    if (IsOffTheBoard(gameplayManger.get(), position())) {
        engine::Destroy(object());
        return;
    }
    if (!checkedOverlapping) {
        CheckOverlapping();
        checkedOverlapping = true;
    }
    speedRotation = 0;
    const FallingRays::State motion{isStanding,    canRollLeft,    canRollRight,
                                    speedRotation, targetPosition, speed};
    lookedAside_ = Rays().Arrive(motion, SinksInto, kFallSpeed, [this](Player& player) {
        if (player.LethalHit(DeathCause::Crushed)) engine::Destroy(object());
    });
    // A stone on its way down (falling or sinking) carries out no push: added to the move down,
    // the push would send it diagonally into a cell no ray looked at.
    if (targetPosition != position()) canMoveRight = canMoveLeft = false;
    // A push being carried out is the stone's only move, so a roll the other way cannot undo it.
    const bool pushed = canMoveRight || canMoveLeft;

    if (canMoveRight) {
        targetPosition = targetPosition + Vec3::Right();
        speed = kPushSpeed;
    }
    if (canMoveLeft) {
        targetPosition = targetPosition + Vec3::Left();
        speed = kPushSpeed;
    }
    FallingRays::Roll(motion, pushed);
    canMoveRight = canMoveLeft = canRollLeft = canRollRight = false;
}

void Stone::OnMouseOver() {
    Explosion::TapToFireBomb(*this, gameplayManger);
}
