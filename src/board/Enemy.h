#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/World.h"

class Player;
class BoardPlay;
class ShootRaysAndDetectCollistions;
class EnemyPathManager;

// A monster (spider, butterfly, skull): wanders the tunnels cell by cell or glides along a
// path, kills the player on contact and explodes when crushed or when it touches lava.
class Enemy : public engine::Component {
public:
    enum class MovingDirection { iddle = 0, right = 1, left = 2, up = 3, down = 4 };

    // The monster's own probe and box, which its object keeps for its whole life.
    ShootRaysAndDetectCollistions* shootRaysAndDetectCollistions() const;
    engine::Collider* col() const;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Animator> anim;
    engine::Ref<BoardPlay> gameplayManager;
    engine::Vec3 targetPosition;  // the cell the element steps towards
    float speed = 0;
    std::vector<int> movementOptions;
    bool canMoveRight = false, canMoveLeft = false, canMoveUp = false, canMoveDown = false;
    MovingDirection movingDirection = MovingDirection::iddle;
    int previousMovingDirection = 0;
    int randomDirection = 0;
    bool isGivingDiamonds = false;
    bool reversePath = false;
    engine::Ref<EnemyPathManager> pathToFollow;
    int pathIndex = 0;
    engine::Vec2 initialPosition;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    bool ListensForStay(const engine::Collider& other) const override;

    void Explode(engine::Vec2 position);

private:
    void Wander();
    // Probes the four ways, leaves out those claimed and picks one at random; true when the
    // probe found every way blocked.
    bool Decide();
    engine::Aabb WalledInBox() const;
    // A wanderer that could go on never turns back: a drawn reversal becomes going on.
    void TurnBackOnlyAtDeadEnd();
    // Another of the monsters sharing this one's cell (placed there, or arrived together some
    // other way), the first created if there are several. The probe looks through it, or the
    // two would block each other for ever.
    const engine::Object* Twin() const;
    // Another wandering monster is already moving into the cell (or standing in it): the cell
    // is not free, or two monsters would step into it together.
    bool IsClaimed(engine::Vec3 cell) const;
    // The first created other monster whose centre lies within reach of the point and that the
    // test takes: a lookup in the few cells around the point, however many monsters the board
    // holds.
    template <class Test>
    const Enemy* NearbyMonster(engine::Vec2 point, float reach, Test&& test) const;
    void FollowPath();
    engine::Routine ExplosionIE(float x, float y);
    bool exploded_ = false;
    // The probe found every way blocked at the last decision, taken at walledInAt_ while the
    // collision layer's count of changes around it was walledInStamp_.
    bool walledIn_ = false;
    uint64_t walledInStamp_ = 0;
    engine::Vec2 walledInAt_;
};
