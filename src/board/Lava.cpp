#include "board/Lava.h"

#include <algorithm>
#include <cmath>

#include "board/BoardRules.h"
#include "board/Player.h"
#include "gameplay/GameplayManager.h"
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

bool SameCell(engine::Vec2 a, engine::Vec2 b) {
    return std::lround(a.x) == std::lround(b.x) && std::lround(a.y) == std::lround(b.y);
}
}  // namespace

void Lava::Awake() {
    diamondTemplate = engine::Resources::Load("Prefabs/Diamond");
    lavaTemplate = engine::Resources::Load("Prefabs/Lava");
    myCollider = gameObject().collider();
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
}

void Lava::Start() {
    StartCoroutine(CheckFreeSpaceInEnviromentIE());
}

engine::Routine Lava::CheckFreeSpaceInEnviromentIE() {
    auto& physics = engine::World::Current().physics();
    for (;;) {
        for (const Vec3& step : kNeighbours) {
            checkedPosition = (position() + step).xy();
            engine::Collider* found = physics.OverlapCircle(checkedPosition, kCellProbeRadius);
            // Two spawns into one cell would remove each other and leave it empty, so a cell that
            // is about to be filled is not scheduled again.
            if ((!found || found->gameObject().tag == tags::kPlayer) &&
                !IsSpawnPending(checkedPosition))
                StartCoroutine(CreateDiamondIE(checkedPosition));
        }
        co_await engine::WaitForSeconds(kSpreadInterval);
    }
}

engine::Routine Lava::CreateDiamondIE(engine::Vec2 pos) {
    pendingSpawns_.push_back(pos);
    co_await engine::WaitForSeconds(kSpawnDelay);
    pendingSpawns_.erase(std::find_if(pendingSpawns_.begin(), pendingSpawns_.end(),
                                      [&](engine::Vec2 cell) { return SameCell(cell, pos); }));
    engine::Instantiate(lavaTemplate, {pos.x, pos.y, 0});
}

bool Lava::IsSpawnPending(engine::Vec2 cell) {
    // A lava on its way out takes its waiting spawns with it.
    for (const Lava* lava : engine::FindObjectsOfType<Lava>())
        if (!lava->gameObject().IsPendingDestroy())
            for (engine::Vec2 pending : lava->pendingSpawns_)
                if (SameCell(pending, cell)) return true;
    return false;
}

void Lava::Update() {
    CheckOverlapping();
    if (!player) player = engine::FindObjectOfType<Player>();
}

void Lava::CheckOverlapping() {
    auto& physics = engine::World::Current().physics();
    for (engine::Collider* c : physics.OverlapCircleAll(position().xy(), kCellProbeRadius)) {
        const engine::Object& other = c->gameObject();
        if (&other != object() && other.tag != tags::kPlayer) {
            engine::Destroy(object());
            return;
        }
    }
}

void Lava::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != tags::kGem) return;
    // The first collider at the centre is usually the lava's own; a diamond lying there already
    // gets no twin.
    engine::Collider* atCentre =
        engine::World::Current().physics().OverlapCircle(position().xy(), kCellProbeRadius);
    if (atCentre && atCentre->gameObject().tag != tags::kGem) {
        if (myCollider) myCollider->SetEnabled(false);
        engine::Instantiate(diamondTemplate, position());
    }
    engine::Destroy(object());
}

void Lava::OnTriggerStay(engine::Collider& other) {
    engine::Object& o = other.gameObject();
    if (o.tag != tags::kPlayer || Vec3::Distance(position(), o.position()) >= kHitDistance) return;
    Player* hit = o.GetComponent<Player>();
    if (hit && hit->LethalHit()) engine::Destroy(object());
}
