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

// Lava turns into a diamond by itself when a diamond touches it, so only a magic wall lets a
// diamond sink.
bool SinksInto(const engine::Object& below) {
    return below.tag == tags::kMagicWall && !ChangeToDiamondAndBack::IsOccupied(below);
}
}  // namespace

void Gem::Awake() {
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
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
    const engine::Collider* collider = myCollider();
    return FallingRays(gameObject(), collider ? collider->WorldRadius() : 0, mask);
}

void Gem::FixedUpdate() {
    if (isStatic || (gameplayManager && gameplayManager->isEditorMode)) return;
    if (position() == targetPosition) DecideUnlessAtRest();
    SetPosition(Vec3::MoveTowards(position(), targetPosition, speed));
    gameObject().SetRotation(gameObject().rotation() + speedRotation);
    SleepWhileAtRest();
}

void Gem::SleepWhileAtRest() {
    if (!atRest_ || position() != targetPosition) return;
    // Something that changed around the diamond during its own decision is looked at next step.
    const FallingRays rays = Rays();
    // Resting on something it does not roll off, only the down ray was asked.
    if (rays.Stamp() == restStamp_)
        SleepUntilChangeIn(lookedAside_ ? rays.LookBox() : rays.DownBox());
}

void Gem::DecideUnlessAtRest() {
    // A diamond that stood still at its last decision, with nothing changed where its rays look,
    // would take the same decision again.
    const uint64_t stamp = Rays().Stamp();
    if (atRest_ && stamp == restStamp_) return;
    Decide();
    atRest_ = targetPosition == position() && isStanding && speedRotation == 0;
    restStamp_ = stamp;
}

void Gem::Decide() {
    if (IsOffTheBoard(gameplayManager.get(), position())) {
        engine::Destroy(object());
        return;
    }
    speedRotation = 0;
    const FallingRays::State motion{isStanding,    canRollLeft,    canRollRight,
                                    speedRotation, targetPosition, speed};
    // The diamond stays where it is whether or not the player survives.
    lookedAside_ = Rays().Arrive(motion, SinksInto, kFallSpeed,
                                 [](Player& player) { player.LethalHit(DeathCause::Crushed); });
    FallingRays::Roll(motion, false);
    canRollLeft = canRollRight = false;
}

bool Gem::ListensForStay(const engine::Collider& other) const {
    return other.gameObject().tag == tags::kPlayer;
}

void Gem::OnTriggerStay(engine::Collider& other) {
    CollectBy(*this, gameplayManager.get(), other.gameObject(), true);
}

void Gem::CollectBy(engine::Component& diamond, BoardPlay* play, const engine::Object& other,
                    bool scoresInTimeChallenge) {
    if (!play || other.tag != tags::kPlayer ||
        !IsWithin(Vec3::Distance(diamond.position(), other.position()), kContactDistance))
        return;
    if (scoresInTimeChallenge && play->isTimeChallange) {
        const int points = play->ScoreTimeChallengeDiamond();
        play->ShowFloatingText("+" + std::to_string(points), diamond.position(),
                               engine::Color::FromBytes(0, 255, 0, 255));
    }
    if (play->IsSoundOn())
        engine::Audio::PlayClipAtPoint(play->collectDiamondSound, diamond.position());
    engine::Destroy(diamond.object());
    ++play->diamondsCollected;
}
