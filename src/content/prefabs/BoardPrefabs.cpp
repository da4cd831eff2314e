/*
 * Describes how the board's elements and effects are assembled from components, and registers
 * those recipes by path. The builder of an element kind first calls Basic, which applies the
 * element table's tag, layer, sprite and collider, and then adds whatever animator, probe and
 * behaviour that kind needs. RegisterBoardPrefabs pairs kinds with builders and has to run before
 * a template is asked for by its path.
 */
#include "content/prefabs/BoardPrefabs.h"

#include "board/BoardRules.h"
#include "board/ChangeToDiamondAndBack.h"
#include "board/ElementTable.h"
#include "board/Enemy.h"
#include "board/Explosion.h"
#include "board/Fence.h"
#include "board/Gate.h"
#include "board/Gem.h"
#include "board/GemStatic.h"
#include "board/Grass.h"
#include "board/Lava.h"
#include "board/MagicMirror.h"
#include "board/Player.h"
#include "board/ShootRaysAndDetectCollistions.h"
#include "board/Stone.h"
#include "board/Wall.h"
#include "content/prefabs/AnimatorControllers.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace content {
namespace {
using engine::Object;
using engine::Layers::Mask;

// A monster's probe reaches 0.1 into a neighbour's collider.
constexpr float kMonsterProbeLength = 0.3f;

// Leaves out the Player and Walkable layers, so the player's rays report nothing that lies on
// either of them.
constexpr int kPlayerProbeMask =
    engine::Layers::kAll & ~Mask(engine::Layers::Player) & ~Mask(engine::Layers::Walkable);
// Monsters do not see lava: they walk into it and explode.
constexpr int kMonsterProbeMask =
    engine::Layers::kAll & ~Mask(engine::Layers::Player) & ~Mask(engine::Layers::Lava);

// What the element table says of a kind: tag, layer, sprite and collider. The overlap report
// marks the elements of kinds a board can hold itself, when it runs.
void Basic(Object& o, const ElementKind& kind, int order) {
    o.tag = kind.Shared().tag;
    o.layer = kind.layer;
    o.AddComponent<engine::SpriteRenderer>(std::string(kind.Shared().sprite), order);
    // Stays null for a kind that is neither Box nor Circle, which then gets no collider and skips
    // the offset. A circle reads only the x of colliderSize; its y is ignored.
    engine::Collider* collider = nullptr;
    if (kind.collider == ColliderKind::Box)
        collider = o.AddComponent<engine::BoxCollider>(kind.colliderSize);
    else if (kind.collider == ColliderKind::Circle)
        collider = o.AddComponent<engine::CircleCollider>(kind.colliderSize.x);
    if (collider) collider->offset = kind.colliderOffset;
}

void BuildPlayer(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kPlayer);
    o.AddComponent<engine::Animator>(PlayerController());
    auto* probe = o.AddComponent<ShootRaysAndDetectCollistions>();
    probe->layerMask = kPlayerProbeMask;
    o.AddComponent<Player>();
}

void BuildTerrain(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kTerrain);
}

void BuildGrass(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kTerrain);
    o.AddComponent<Grass>();
}

void BuildStone(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kFalling);
    o.AddComponent<Stone>();
}

void BuildDiamond(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kFalling);
    o.AddComponent<engine::Animator>(LoopController("Diamond"));
    o.AddComponent<Gem>();
}

// Has no Animator, so it keeps the still sprite that Basic takes from the element table, unlike
// BuildDiamond, which loops the Diamond animation.
void BuildStaticDiamond(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kFalling);
    o.AddComponent<GemStatic>();
}

void BuildWall(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kTerrain);
    o.AddComponent<Wall>();
}

void BuildMagicWall(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kTerrain);
    o.AddComponent<engine::Animator>(LoopController("MagicWall"));
    o.AddComponent<ChangeToDiamondAndBack>();
}

void BuildFence(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kTerrain);
    o.AddComponent<engine::Animator>(FenceController());
    o.AddComponent<Fence>();
}

void BuildGate(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kTerrain);
    o.AddComponent<engine::Animator>(GateController());
    o.AddComponent<Gate>();
}

void BuildMirror(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kTerrain);
    o.AddComponent<MagicMirror>();
}

void BuildMonster(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kMonster);
    // Spider, Motyl and Skull share this builder; the table's object name picks the controller, so
    // it must be a name that MonsterController knows.
    o.AddComponent<engine::Animator>(MonsterController(std::string(kind.Shared().objectName)));
    auto* probe = o.AddComponent<ShootRaysAndDetectCollistions>();
    probe->rayWidth = kMonsterProbeLength;
    probe->layerMask = kMonsterProbeMask;
    // The butterfly is the monster whose blast leaves diamonds.
    o.AddComponent<Enemy>()->isGivingDiamonds = kind.kind == level::Kind::Motyl;
}

void BuildLava(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kTerrain);
    o.AddComponent<engine::Animator>(LoopController("Lava"));
    o.AddComponent<Lava>();
}

void BuildExplosion(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kEffect);
    o.AddComponent<engine::Animator>(LoopController("Explosion"));
    o.AddComponent<Explosion>();
}

// Adds no behaviour component, only a looping picture at kEffect, the highest drawing order of the
// board.
void BuildSparkle(Object& o, const ElementKind& kind) {
    Basic(o, kind, sorting::kEffect);
    o.AddComponent<engine::Animator>(LoopController("Sparkle"));
}

// Takes no ElementKind and so skips Basic: the tag and layer keep the object's defaults, and there
// is no collider.
void BuildHeartGone(Object& o) {
    o.AddComponent<engine::SpriteRenderer>("HeartGone", sorting::kEffect);
    o.AddComponent<engine::Animator>(LoopController("HeartGone"));
}
}  // namespace

void RegisterBoardPrefabs() {
    using engine::Resources;
    using Builder = void (*)(Object&, const ElementKind&);
    // The behaviour each element kind's template adds to what the element table gives it.
    using K = level::Kind;
    // A new element kind needs a row here, or this function does not register its template. Kinds
    // may share a builder; Brick uses BuildTerrain, which adds nothing to Basic.
    const std::pair<K, Builder> builders[] = {
        {K::Player, BuildPlayer},      {K::Brick, BuildTerrain},
        {K::Grass, BuildGrass},        {K::Stone, BuildStone},
        {K::Diamond, BuildDiamond},    {K::DiamondStatic, BuildStaticDiamond},
        {K::Wall, BuildWall},          {K::MagicWall, BuildMagicWall},
        {K::Fence, BuildFence},        {K::Gate, BuildGate},
        {K::MagicMirror, BuildMirror}, {K::Spider, BuildMonster},
        {K::Motyl, BuildMonster},      {K::Skull, BuildMonster},
        {K::Lava, BuildLava},          {K::Explosion, BuildExplosion},
        {K::Sparkle, BuildSparkle},
    };
    for (const auto& builder : builders) {
        // The registered lambda outlives this loop, so it copies the builder pointer and the
        // kind's address instead of referring to the local array. The entry returned by
        // elements::Of must therefore stay at the same address for as long as the template can be
        // built.
        const ElementKind* kind = &elements::Of(builder.first);
        const Builder build = builder.second;
        Resources::Register(std::string(kind->Shared().templatePath),
                            [kind, build](Object& o) { build(o, *kind); });
    }
    // Registered separately because its builder has a different signature from those in the table;
    // callers must use this path exactly as spelled.
    Resources::Register("Prefabs/HearhGone", BuildHeartGone);
    for (const char* clip : {"Sound/CollectDiamond", "Sound/LevelEnd", "Sound/Hit"})
        Resources::RegisterClip(clip);
}

}  // namespace content
