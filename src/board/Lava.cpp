#include "board/Lava.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <unordered_map>

#include "board/BoardPlay.h"
#include "board/BoardRules.h"
#include "board/Gate.h"
#include "board/Player.h"
#include "platform/physics/Collider.h"

using engine::Vec3;

namespace {
// Something within this distance of a cell's centre occupies the cell.
constexpr float kCellProbeRadius = 0.1f;
// Seconds between two spreading passes of one lava cell.
constexpr float kSpreadInterval = 1.5f;
// Seconds from finding a neighbour free to filling it.
constexpr float kSpawnDelay = 1.5f;
// The player is hit once their centre is this close to the lava's, i.e. on arriving in the cell.
constexpr float kHitDistance = 0.1f;
// The order in which a spreading pass looks at the neighbours: up, down, right, left.
constexpr Vec3 kNeighbours[] = {Vec3::Up(), Vec3::Down(), Vec3::Right(), Vec3::Left()};

// Cells are keyed by their nearest integer coordinates, per world.
struct CellKey {
    const engine::World* world;
    long x, y;
    bool operator==(const CellKey&) const = default;
};
struct CellKeyHash {
    size_t operator()(const CellKey& k) const {
        return std::hash<const void*>()(k.world) ^ (std::hash<long>()(k.x) * 31) ^
               (std::hash<long>()(k.y) * 1000003);
    }
};
CellKey KeyOf(engine::Vec2 cell) {
    return {&engine::World::Current(), std::lround(cell.x), std::lround(cell.y)};
}

// The cell each waiting spawn will fill, and the lava whose routine fills it: one lookup tells
// whether a cell is about to be filled, however much lava there is.
std::unordered_map<CellKey, const Lava*, CellKeyHash>& PendingSpawns() {
    static std::unordered_map<CellKey, const Lava*, CellKeyHash> pending;
    return pending;
}

bool SameCell(engine::Vec2 a, engine::Vec2 b) {
    return std::lround(a.x) == std::lround(b.x) && std::lround(a.y) == std::lround(b.y);
}

bool IsGateCell(engine::Vec2 cell) {
    // The gate has no collider, so the collision layer cannot tell that its cell is taken.
    for (const Gate* gate : engine::FindObjectsOfType<Gate>())
        if (SameCell(gate->position().xy(), cell)) return true;
    return false;
}
}  // namespace

void Lava::Awake() {
    diamondTemplate = engine::Resources::Load("Prefabs/Diamond");
    lavaTemplate = engine::Resources::Load("Prefabs/Lava");
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
}

void Lava::Start() {
    StartCoroutine(CheckFreeSpaceInEnviromentIE());
}

engine::Routine Lava::CheckFreeSpaceInEnviromentIE() {
    for (;;) {
        SpreadPass();
        co_await engine::WaitForSeconds(kSpreadInterval);
    }
}

void Lava::SpreadPass() {
    // A pass changes nothing in the collision layer (its spawns come later), so one stamp of
    // the cells around, taken first, holds for all four looks.
    const Vec3 at = position();
    const float reach = 1 + kCellProbeRadius;
    const uint64_t around = engine::World::Current().physics().BoxStamp(
        {at.x - reach, at.y - reach, at.x + reach, at.y + reach});
    const bool unchanged = around == aroundStamp_;
    aroundStamp_ = around;
    for (size_t i = 0; i < std::size(kNeighbours); ++i) {
        checkedPosition = (at + kNeighbours[i]).xy();
        if (unchanged && takenStamps_[i] != kNoStamp && IsInBoard(checkedPosition)) continue;
        if (MaySpreadTo(checkedPosition, takenStamps_[i]))
            StartCoroutine(CreateDiamondIE(checkedPosition));
    }
}

bool Lava::IsInBoard(engine::Vec2 cell) const {
    return !gameplayManager || gameplayManager->boardExtent.Contains(cell);
}

bool Lava::MaySpreadTo(engine::Vec2 cell, uint64_t& takenStamp) const {
    if (!IsInBoard(cell)) {
        takenStamp = kNoStamp;
        return false;
    }
    auto& physics = engine::World::Current().physics();
    // Found taken by an element at the last look, with nothing entered, left or moved there
    // since: it is taken still.
    const uint64_t stamp = physics.CircleStamp(cell, kCellProbeRadius);
    if (stamp == takenStamp) return false;
    engine::Collider* found = physics.OverlapCircle(cell, kCellProbeRadius);
    if (found && found->gameObject().tag != tags::kPlayer) {
        takenStamp = stamp;
        return false;
    }
    takenStamp = kNoStamp;
    if (IsGateCell(cell)) return false;
    // Two spawns into one cell would remove each other and leave it empty, so a cell that is
    // about to be filled is not scheduled again. A lava on its way out takes its waiting spawns
    // with it.
    auto it = PendingSpawns().find(KeyOf(cell));
    return it == PendingSpawns().end() || it->second->gameObject().IsPendingDestroy();
}

engine::Routine Lava::CreateDiamondIE(engine::Vec2 pos) {
    PendingSpawns()[KeyOf(pos)] = this;
    pendingSpawns_.push_back(pos);
    co_await engine::WaitForSeconds(kSpawnDelay);
    ForgetPendingSpawn(pos);
    engine::Instantiate(lavaTemplate, {pos.x, pos.y, 0});
}

void Lava::ForgetPendingSpawn(engine::Vec2 cell) {
    std::erase_if(pendingSpawns_, [cell](engine::Vec2 c) { return SameCell(c, cell); });
    auto it = PendingSpawns().find(KeyOf(cell));
    if (it != PendingSpawns().end() && it->second == this) PendingSpawns().erase(it);
}

void Lava::OnDestroy() {
    // The waiting spawns die with their lava.
    while (!pendingSpawns_.empty()) ForgetPendingSpawn(pendingSpawns_.back());
}

void Lava::Update() {
    CheckOverlapping();
    // Until something enters, leaves or moves at the centre, the next check would find the
    // same; the spreading routine and the trigger hooks go on meanwhile.
    if (Player::Current() && !gameObject().IsPendingDestroy())
        SleepUntilChangeIn(engine::PhysicsWorld::CircleBox(position().xy(), kCellProbeRadius));
}

void Lava::CheckOverlapping() {
    // Nothing entered, left or moved at the centre since the last look: the answer holds.
    const uint64_t stamp =
        engine::World::Current().physics().CircleStamp(position().xy(), kCellProbeRadius);
    if (stamp == checkedStamp_) return;
    checkedStamp_ = stamp;
    if (SharesCellWithOtherThanPlayer(gameObject(), kCellProbeRadius)) engine::Destroy(object());
}

void Lava::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != tags::kGem) return;
    // The first collider at the centre is usually the lava's own; a diamond lying there already
    // gets no twin.
    engine::Collider* atCentre =
        engine::World::Current().physics().OverlapCircle(position().xy(), kCellProbeRadius);
    if (atCentre && atCentre->gameObject().tag != tags::kGem) {
        if (engine::Collider* collider = myCollider()) collider->SetEnabled(false);
        engine::Instantiate(diamondTemplate, position());
    }
    engine::Destroy(object());
}

bool Lava::ListensForStay(const engine::Collider& other) const {
    return other.gameObject().tag == tags::kPlayer;
}

void Lava::OnTriggerStay(engine::Collider& other) {
    engine::Object& o = other.gameObject();
    if (o.tag != tags::kPlayer ||
        !IsCloserThan(Vec3::Distance(position(), o.position()), kHitDistance))
        return;
    Player* hit = o.GetComponent<Player>();
    if (hit && hit->LethalHit(DeathCause::Burnt)) engine::Destroy(object());
}
