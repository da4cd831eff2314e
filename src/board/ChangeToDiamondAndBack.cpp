#include "board/ChangeToDiamondAndBack.h"

#include "board/BoardPlay.h"
#include "board/BoardRules.h"
#include "board/Stone.h"
#include "platform/physics/Collider.h"

using engine::Vec3;

namespace {
// A stone or diamond is converted once its centre is this close to the wall's centre.
constexpr float kConversionDistance = 0.1f;
// Whatever lies within this distance of the wall's centre is in the wall's cell.
constexpr float kOccupiedCellRadius = 0.1f;
// How long the sparkle of a conversion is shown.
constexpr float kSparkleLifetime = 1.0f;
}  // namespace

void ChangeToDiamondAndBack::Awake() {
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
}

namespace {
bool IsConvertible(const engine::Object& element) {
    return element.tag == tags::kGem || element.tag == tags::kStone;
}
}  // namespace

void ChangeToDiamondAndBack::FixedUpdate() {
    std::erase_if(holders_, [](const engine::Ref<engine::Object>& held) {
        return !held || !held->collider() || !held->collider()->enabled();
    });
    // The converted element and its replacement both went without leaving (collected, blown
    // up): nothing holds the wall, so it is free for the next one.
    if (holders_.empty()) isChanged = false;
    // Whatever removes, adds or moves a holder touches the wall's cell.
    if (const engine::Collider* box = gameObject().collider()) SleepUntilChangeIn(box->Bounds());
}

void ChangeToDiamondAndBack::Hold(engine::Object& element) {
    for (const engine::Ref<engine::Object>& held : holders_)
        if (held.get() == &element) return;
    holders_.emplace_back(&element);
}

void ChangeToDiamondAndBack::LetGo(const engine::Object& element) {
    std::erase_if(holders_,
                  [&](const engine::Ref<engine::Object>& held) { return held.get() == &element; });
}

void ChangeToDiamondAndBack::OnTriggerEnter(engine::Collider& other) {
    if (IsConvertible(other.gameObject())) Hold(other.gameObject());
}

float ChangeToDiamondAndBack::RoundPosToInt(float val) {
    return engine::RoundHalfToEven(val);
}

bool ChangeToDiamondAndBack::IsOccupied(const engine::Object& magicWall) {
    auto& physics = engine::World::Current().physics();
    for (engine::Collider* c :
         physics.OverlapCircleAll(magicWall.position().xy(), kOccupiedCellRadius))
        if (&c->gameObject() != &magicWall) return true;
    return false;
}

bool ChangeToDiamondAndBack::ListensForStay(const engine::Collider& other) const {
    return IsConvertible(other.gameObject());
}

void ChangeToDiamondAndBack::OnTriggerStay(engine::Collider& other) {
    if (isChanged) return;
    if (!gameplayManager) gameplayManager = engine::FindObjectOfType<BoardPlay>();
    if (!gameplayManager) return;
    engine::Object& o = other.gameObject();
    if (!IsWithin(Vec3::Distance(position(), o.position()), kConversionDistance)) return;
    const engine::Prefab* replacement;
    if (o.tag == tags::kGem)
        replacement = gameplayManager->spawnedStone;
    else if (o.tag == tags::kStone)
        replacement = gameplayManager->diamond;
    else
        return;
    spawnPosition = o.position().xy();
    LetGo(o);
    engine::Destroy(&o);
    engine::Object* spawned = engine::Instantiate(
        replacement, {RoundPosToInt(spawnPosition.x), RoundPosToInt(spawnPosition.y), 0});
    if (spawned) Hold(*spawned);
    // A new stone checks its cell for other elements at its first decision and removes itself
    // if it finds one; inside the wall it would always find the wall, so that check is skipped.
    if (Stone* stone = spawned ? spawned->GetComponent<Stone>() : nullptr)
        stone->checkedOverlapping = true;
    if (engine::Object* sparkle =
            engine::Instantiate(gameplayManager->sparkleAnimation, position()))
        engine::Destroy(sparkle, kSparkleLifetime);
    isChanged = true;
}

void ChangeToDiamondAndBack::OnTriggerExit(engine::Collider& other) {
    if (!IsConvertible(other.gameObject())) return;
    LetGo(other.gameObject());
    isChanged = false;
}
