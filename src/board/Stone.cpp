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
}  // namespace

void Stone::Awake() {
    player = engine::FindObjectOfType<Player>();
    myCollider = gameObject().collider();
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
    return FallingRays(gameObject(), myCollider ? myCollider->WorldRadius() : 0, mask);
}

bool Stone::IsEmpyUnderAndNotMoveSide() {
    return !Rays().Down();
}

bool Stone::CheckEmptyAndMoveRight() {
    canMoveRight = !Rays().Side(kRight) && isStanding;
    return canMoveRight;
}

bool Stone::CheckEmptyAndMoveLeft() {
    canMoveLeft = !Rays().Side(kLeft) && isStanding;
    return canMoveLeft;
}

void Stone::CheckOverlapping() {
    auto& physics = engine::World::Current().physics();
    for (engine::Collider* c : physics.OverlapCircleAll(position().xy(), kSharedCellRadius)) {
        const engine::Object& other = c->gameObject();
        if (&other != object() && other.tag != tags::kPlayer) {
            engine::Destroy(object());
            return;
        }
    }
}

void Stone::FixedUpdate() {
    if (gameplayManger && gameplayManger->isEditorMode) return;
    if (!player) player = engine::FindObjectOfType<Player>();
    if (position() == targetPosition)
        Decide();
    else
        checkedOverlapping = false;
    SetPosition(Vec3::MoveTowards(position(), targetPosition, speed));
    gameObject().SetRotation(gameObject().rotation() + speedRotation);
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
    if (engine::Collider* below = Rays().Down()) {
        const std::string& tag = below->gameObject().tag;
        // A stone that never stood (falling, rolling, just placed) crushes the player under it;
        // one resting on the player does not.
        if (tag == tags::kPlayer && !isStanding && player &&
            IsWithin(Vec3::Distance(position(), player->position()), FallingRays::kLethalReach) &&
            player->LethalHit())
            engine::Destroy(object());
        isStanding = true;
        if ((tag == tags::kMagicWall && !ChangeToDiamondAndBack::IsOccupied(below->gameObject())) ||
            tag == tags::kLava) {
            targetPosition = targetPosition + Vec3::Down();
        } else if (IsRollOff(tag)) {
            const FallingRays rays = Rays();
            rays.TryRoll(kRight, canRollRight, speedRotation, isStanding);
            rays.TryRoll(kLeft, canRollLeft, speedRotation, isStanding);
        }
    } else {
        isStanding = false;
        targetPosition = targetPosition + Vec3::Down();
        speed = kFallSpeed;
    }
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
    if (canRollLeft) {
        if (canRollRight) {
            // Free on both sides: rolling right wins.
            speedRotation = -FallingRays::kRollTurn;
            canRollLeft = false;
        } else if (!pushed) {
            targetPosition = targetPosition + Vec3::Left();
            speed = FallingRays::kRollSpeed;
        }
    }
    if (canRollRight && !pushed) {
        targetPosition = targetPosition + Vec3::Right();
        speed = FallingRays::kRollSpeed;
    }
    canMoveRight = canMoveLeft = canRollLeft = canRollRight = false;
}

void Stone::OnMouseOver() {
    if (!Explosion::FireArmedBomb(gameplayManger.get())) return;
    for (const BlastCell& cell : Explosion::BlastCells(position()))
        StartCoroutine(ExplosionIE(cell.x, cell.y));
}

engine::Routine Stone::ExplosionIE(int x, int y) {
    co_await engine::WaitForSeconds(Explosion::kBombDelay);
    Explosion::SpawnBombCell(gameplayManger.get(), x, y);
}
