#include "board/Enemy.h"

#include <cmath>

#include "board/BoardExtent.h"
#include "board/BoardPlay.h"
#include "board/BoardRules.h"
#include "board/EnemyPathManager.h"
#include "board/Explosion.h"
#include "board/Player.h"
#include "board/ShootRaysAndDetectCollistions.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

using engine::Vec2;
using engine::Vec3;

namespace {
// Monsters are slower than the player: 20 steps per cell.
constexpr float kMonsterSpeed = Motion::playerSpeed - 0.05f;
// A stone or diamond this close (squared distance of the centres) has crushed the monster, and
// soil, brick, wall or lava this close means the monster is stuck inside it.
constexpr float kInsideSquaredDistance = 0.5f;
// The monster's hidden remains are removed this long after its blast.
constexpr float kRemoveAfterBlast = 0.5f;
// An explosion destroys what it touches only during its first moments.
constexpr float kExplosionActiveTime = 0.1f;
// A diamond-giving monster's diamonds come this long after the explosion stops destroying.
constexpr float kDiamondsDelay = 0.1f;
// A blast cell takes a diamond only when nothing lies within this radius of its centre.
constexpr float kFreeCellRadius = 0.1f;
// A twin's centre lies closer than the square root of kInsideSquaredDistance (0.7071); this
// reach takes in every one.
constexpr float kTwinReach = 0.71f;
static_assert(kTwinReach * kTwinReach > kInsideSquaredDistance);
// A wanderer heading into a cell steps there from a neighbouring cell or stands in it, so its
// centre is at most one cell away.
constexpr float kClaimReach = 1.0f;
// A monster whose probe finds every way blocked has decided on the colliders that come within
// a cell of its centre (its probe's rays reach 0.65, a twin's box comes within 0.26; claims are
// not asked): a change to any of them touches a cell of the box this far around its centre.
constexpr float kWalledInReach = 1.0f;

struct Option {
    Enemy::MovingDirection direction;
    Vec3 step;
    const char* trigger;
};
// The order in which a deciding monster probes the four directions.
const Option kOptions[] = {
    {Enemy::MovingDirection::right, Vec3::Right(), "goingRight"},
    {Enemy::MovingDirection::left, Vec3::Left(), "goingLeft"},
    {Enemy::MovingDirection::up, Vec3::Up(), "goingUp"},
    {Enemy::MovingDirection::down, Vec3::Down(), "goingDown"},
};

// Null for iddle, which has no entry in kOptions; Wander takes that as staying where it is.
const Option* FindOption(Enemy::MovingDirection d) {
    for (const Option& o : kOptions)
        if (o.direction == d) return &o;
    return nullptr;
}

bool IsCrushing(const std::string& tag) {
    return tag == tags::kStone || tag == tags::kGem;
}

// Lava is here as well as in OnTriggerEnter: the first touch explodes the monster, and after that
// exploded_ keeps the stay handler from acting.
bool IsSolidInside(const std::string& tag) {
    return tag == tags::kGrass || tag == tags::kBrick || tag == tags::kWall || tag == tags::kLava;
}
}  // namespace

ShootRaysAndDetectCollistions* Enemy::shootRaysAndDetectCollistions() const {
    return gameObject().GetComponent<ShootRaysAndDetectCollistions>();
}

engine::Collider* Enemy::col() const {
    return gameObject().GetComponent<engine::BoxCollider>();
}

void Enemy::Awake() {
    anim = gameObject().GetComponent<engine::Animator>();
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
}

void Enemy::Start() {
    // Starting on its own target makes the first Wander choose a direction at once.
    targetPosition = position();
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    speed = kMonsterSpeed;
    // Only the starting value is the initial position: FollowPath passes this field as the
    // walker's previous position, and MoveAlong updates it to tell which way to face.
    initialPosition = position().xy();
    gameObject().SetRotation(0);
}

void Enemy::FixedUpdate() {
    if (gameplayManager && gameplayManager->isEditorMode) return;
    if (anim) anim->SetSpeed(1);
    if (pathToFollow)
        FollowPath();
    else
        Wander();
}

void Enemy::Wander() {
    if (gameplayManager && gameplayManager->isGameOver) return;
    if (position() == targetPosition) {
        if (IsOffTheBoard(gameplayManager.get(), position())) {
            engine::Destroy(object());
            return;
        }
        // A monster walled in at its last decision, with nothing changed around it since, would
        // find every way blocked again, and goes on finding them so until something changes.
        const uint64_t stamp = engine::World::Current().physics().BoxStamp(WalledInBox());
        if (walledIn_ && stamp == walledInStamp_ && position().xy().ExactlyEquals(walledInAt_)) {
            SleepUntilChangeIn(WalledInBox());
        } else {
            walledIn_ = Decide();
            walledInStamp_ = stamp;
            walledInAt_ = position().xy();
        }
    }
    SetPosition(Vec3::MoveTowards(position(), targetPosition, speed));
}

engine::Aabb Enemy::WalledInBox() const {
    return engine::PhysicsWorld::CircleBox(position().xy(), kWalledInReach);
}

bool Enemy::Decide() {
    canMoveRight = canMoveLeft = canMoveUp = canMoveDown = false;
    movementOptions.clear();
    const engine::Object* twin = Twin();
    ShootRaysAndDetectCollistions* probe = shootRaysAndDetectCollistions();
    bool walledIn = true;
    for (const Option& o : kOptions) {
        if (probe && probe->Calculate(o.step, twin)) continue;
        walledIn = false;
        if (IsClaimed(targetPosition + o.step)) continue;
        switch (o.direction) {
            case MovingDirection::right:
                canMoveRight = true;
                break;
            case MovingDirection::left:
                canMoveLeft = true;
                break;
            case MovingDirection::up:
                canMoveUp = true;
                break;
            case MovingDirection::down:
                canMoveDown = true;
                break;
            case MovingDirection::iddle:
                break;
        }
        movementOptions.push_back(int(o.direction));
    }
    if (movementOptions.empty()) {
        movingDirection = MovingDirection::iddle;
    } else {
        randomDirection = engine::Random::Range(0, int(movementOptions.size()));
        movingDirection = MovingDirection(movementOptions[size_t(randomDirection)]);
    }
    TurnBackOnlyAtDeadEnd();
    if (const Option* o = FindOption(movingDirection)) {
        targetPosition = targetPosition + o->step;
        previousMovingDirection = int(movingDirection);
        if (anim) anim->SetTrigger(o->trigger);
    } else {
        targetPosition = position();
    }
    return walledIn;
}

template <class Test>
const Enemy* Enemy::NearbyMonster(Vec2 point, float reach, Test&& test) const {
    // Every monster that has not exploded has its box in the collision layer, on the monsters'
    // layer (an exploded one has disabled it); the box of one whose centre is within reach is
    // within reach too. The centre is looked at before the monster's component is looked up.
    const engine::Collider* found = engine::World::Current().physics().OverlapCircleFirst(
        point, reach, engine::Layers::Mask(engine::Layers::Enemy), [&](const engine::Collider& c) {
            const engine::Object& o = c.gameObject();
            if (&o == object() || !IsWithin((o.position().xy() - point).Magnitude(), reach))
                return false;
            const Enemy* other = o.GetComponent<Enemy>();
            return other && !other->exploded_ && test(*other);
        });
    return found ? found->gameObject().GetComponent<Enemy>() : nullptr;
}

const engine::Object* Enemy::Twin() const {
    const Enemy* twin = NearbyMonster(position().xy(), kTwinReach, [&](const Enemy& other) {
        return (other.position() - position()).SqrMagnitude() < kInsideSquaredDistance;
    });
    return twin ? twin->object() : nullptr;
}

bool Enemy::IsClaimed(Vec3 cell) const {
    return NearbyMonster(cell.xy(), kClaimReach, [&](const Enemy& other) {
               return !other.pathToFollow && other.targetPosition == cell;
           }) != nullptr;
}

// Moving right with right, left and up free, a drawn left becomes right, so going on has two
// chances in three. If the way ahead is blocked, a drawn reversal stands even when a side way is
// free.
void Enemy::TurnBackOnlyAtDeadEnd() {
    const auto previous = MovingDirection(previousMovingDirection);
    using D = MovingDirection;
    if (canMoveRight && previous == D::right && movingDirection == D::left)
        movingDirection = D::right;
    else if (canMoveLeft && previous == D::left && movingDirection == D::right)
        movingDirection = D::left;
    else if (canMoveUp && previous == D::up && movingDirection == D::down)
        movingDirection = D::up;
    else if (canMoveDown && previous == D::down && movingDirection == D::up)
        movingDirection = D::down;
}

void Enemy::FollowPath() {
    if (gameplayManager && gameplayManager->isGameOver) return;
    pathToFollow->MoveAlong(gameObject(), pathIndex, reversePath, initialPosition, speed);
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    if (exploded_) return;
    if (other.gameObject().tag == tags::kLava) Explode(position().xy());
}

// Must accept every tag that OnTriggerStay acts on.
bool Enemy::ListensForStay(const engine::Collider& other) const {
    return IsCrushing(other.gameObject().tag) || IsSolidInside(other.gameObject().tag);
}

void Enemy::OnTriggerStay(engine::Collider& other) {
    if (exploded_) return;
    const engine::Object& o = other.gameObject();
    // A stone 0.7 away gives 0.49 and is inside; one resting in the next cell gives 1 and is not.
    // The direction it came from plays no part.
    const bool inside =
        IsCloserThan((position() - o.position()).SqrMagnitude(), kInsideSquaredDistance);
    if (IsCrushing(o.tag) && inside) {
        // BlastCells truncates, so a monster at 2.95 would blast around cell 2; rounding first
        // centres the blast on cell 3.
        const Vec3 cell{engine::RoundHalfToEven(position().x),
                        engine::RoundHalfToEven(position().y), 0};
        SetPosition(cell);
        Explode(cell.xy());
        return;
    }
    if (IsSolidInside(o.tag) && inside) engine::Destroy(object());
}

// Runs once per monster. The routines belong to this component, so the object must outlive their
// last step at 0.2 seconds, which the 0.5 second removal delay allows.
void Enemy::Explode(Vec2 where) {
    if (exploded_) return;
    exploded_ = true;
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (engine::Collider* box = col()) box->SetEnabled(false);
    for (const BlastCell& cell : Explosion::BlastCells({where.x, where.y, 0}))
        StartCoroutine(ExplosionIE(float(cell.x), float(cell.y)));
    engine::Destroy(object(), kRemoveAfterBlast);
}

engine::Routine Enemy::ExplosionIE(float x, float y) {
    if (!gameplayManager) gameplayManager = engine::FindObjectOfType<BoardPlay>();
    const engine::Prefab* explosion =
        gameplayManager ? gameplayManager->explosionAnimation : nullptr;
    engine::Ref<engine::Object> spawned = Explosion::Spawn(explosion, {x, y}, gameObject().id());
    co_await engine::WaitForSeconds(kExplosionActiveTime);
    if (spawned)
        if (auto* box = spawned->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    co_await engine::WaitForSeconds(kDiamondsDelay);
    if (isGivingDiamonds && gameplayManager &&
        !engine::World::Current().physics().OverlapCircle({x, y}, kFreeCellRadius))
        engine::Instantiate(gameplayManager->diamond, {x, y, 0});
}
