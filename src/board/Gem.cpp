#include "board/Gem.h"

#include "board/BoardExtent.h"
#include "board/BoardPlay.h"
#include "board/BoardRules.h"
#include "board/ChangeToDiamondAndBack.h"
#include "board/Player.h"
#include "platform/core/Audio.h"
#include "platform/physics/Collider.h"

using engine::Vec3;

namespace {
// A diamond falls at the player's speed: 10 steps per cell.
constexpr float kFallSpeed = Motion::playerSpeed;
constexpr int kLeft = -1;
constexpr int kRight = 1;
}  // namespace

void Gem::Awake() {
    myCollider = gameObject().collider();
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
    player = engine::FindObjectOfType<Player>();
}

void Gem::Start() {
    Initialize();
    // Created standing: a diamond placed above the player does not hit them.
    isStanding = true;
}

void Gem::Initialize() {
    targetPosition = position();
    speed = Motion::playerSpeed;
    gameObject().SetRotation(0);
}

FallingRays Gem::Rays() const {
    return FallingRays(gameObject(), myCollider ? myCollider->WorldRadius() : 0, mask);
}

void Gem::FixedUpdate() {
    if (isStatic || (gameplayManager && gameplayManager->isEditorMode)) return;
    if (!player) player = engine::FindObjectOfType<Player>();
    if (position() == targetPosition) Decide();
    SetPosition(Vec3::MoveTowards(position(), targetPosition, speed));
    gameObject().SetRotation(gameObject().rotation() + speedRotation);
}

void Gem::Decide() {
    if (IsOffTheBoard(gameplayManager.get(), position())) {
        engine::Destroy(object());
        return;
    }
    speedRotation = 0;
    if (engine::Collider* below = Rays().Down()) {
        const std::string& tag = below->gameObject().tag;
        // The diamond stays where it is whether or not the player survives.
        if (tag == tags::kPlayer && !isStanding && player &&
            IsWithin(Vec3::Distance(position(), player->position()), FallingRays::kLethalReach))
            player->LethalHit();
        isStanding = true;
        // Lava turns into a diamond by itself when a diamond touches it, so only a magic wall
        // lets a diamond sink.
        if (tag == tags::kMagicWall && !ChangeToDiamondAndBack::IsOccupied(below->gameObject())) {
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

    if (canRollLeft && canRollRight) {
        // Free on both sides: rolling right wins.
        speedRotation = -FallingRays::kRollTurn;
        canRollLeft = false;
    } else if (canRollLeft) {
        targetPosition = targetPosition + Vec3::Left();
        speed = FallingRays::kRollSpeed;
    }
    if (canRollRight) {
        targetPosition = targetPosition + Vec3::Right();
        speed = FallingRays::kRollSpeed;
    }
    canRollLeft = canRollRight = false;
}

void Gem::OnTriggerStay(engine::Collider& other) {
    const engine::Object& o = other.gameObject();
    if (!gameplayManager || o.tag != tags::kPlayer ||
        !IsWithin(Vec3::Distance(position(), o.position()), kContactDistance))
        return;
    if (gameplayManager->isTimeChallange) {
        const int points = gameplayManager->ScoreTimeChallengeDiamond();
        gameplayManager->ShowFloatingText("+" + std::to_string(points), position(),
                                          engine::Color::FromBytes(0, 255, 0, 255));
    }
    if (gameplayManager->IsSoundOn())
        engine::Audio::PlayClipAtPoint(gameplayManager->collectDiamondSound, position());
    engine::Destroy(object());
    ++gameplayManager->diamondsCollected;
}
