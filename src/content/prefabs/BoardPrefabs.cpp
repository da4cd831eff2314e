#include "content/prefabs/BoardPrefabs.h"

#include "board/BoardRules.h"
#include "board/ChangeToDiamondAndBack.h"
#include "board/Enemy.h"
#include "board/Explosion.h"
#include "board/Fence.h"
#include "board/Gate.h"
#include "board/Gem.h"
#include "board/GemStatic.h"
#include "board/Grass.h"
#include "board/Lava.h"
#include "board/MagicMirror.h"
#include "board/OverppingChecker.h"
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

// Solid cells are a little smaller than a cell, so resting neighbours never overlap.
constexpr engine::Vec2 kCellBox{0.9f, 0.9f};
// The lava box is a cell box stretched 0.025 past the top of its cell: a round element resting
// on the lava (its circle ends 0.5 below its centre) touches it, and so does one falling into it,
// while side neighbours, what lies below and the boxes of monsters walking over it (they end 0.45
// below their centre) do not.
constexpr engine::Vec2 kLavaBox{0.9f, 0.975f};
constexpr engine::Vec2 kLavaBoxOffset{0, 0.0375f};
// Stones and diamonds: their rays start 0.1 inside the next cell.
constexpr float kRoundRadius = 0.5f;
// A monster's probe reaches 0.1 into a neighbour's collider.
constexpr float kMonsterProbeLength = 0.3f;

constexpr int kPlayerProbeMask =
    engine::Layers::kAll & ~Mask(engine::Layers::Player) & ~Mask(engine::Layers::Walkable);
// Monsters do not see lava: they walk into it and explode.
constexpr int kMonsterProbeMask =
    engine::Layers::kAll & ~Mask(engine::Layers::Player) & ~Mask(engine::Layers::Lava);

void Basic(Object& o, const std::string& tag, const std::string& sprite, int order) {
    o.tag = tag;
    o.AddComponent<engine::SpriteRenderer>(sprite, order);
    o.AddComponent<OverppingChecker>();
}

void BuildPlayer(Object& o) {
    Basic(o, tags::kPlayer, "Player/idle", sorting::kPlayer);
    o.layer = engine::Layers::Player;
    o.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
    o.AddComponent<engine::Animator>(PlayerController());
    auto* probe = o.AddComponent<ShootRaysAndDetectCollistions>();
    probe->layerMask = kPlayerProbeMask;
    o.AddComponent<Player>();
}

void BuildBrick(Object& o) {
    Basic(o, tags::kBrick, "Brick", sorting::kTerrain);
    o.AddComponent<engine::BoxCollider>(kCellBox);
}

void BuildGrass(Object& o) {
    Basic(o, tags::kGrass, "Grass", sorting::kTerrain);
    o.AddComponent<engine::BoxCollider>(kCellBox);
    o.AddComponent<Grass>();
}

void BuildStone(Object& o) {
    Basic(o, tags::kStone, "Stone", sorting::kFalling);
    o.AddComponent<engine::CircleCollider>(kRoundRadius);
    o.AddComponent<Stone>();
}

void BuildDiamond(Object& o) {
    Basic(o, tags::kGem, "Diamond", sorting::kFalling);
    o.AddComponent<engine::CircleCollider>(kRoundRadius);
    o.AddComponent<engine::Animator>(LoopController("Diamond"));
    o.AddComponent<Gem>();
}

void BuildStaticDiamond(Object& o) {
    Basic(o, tags::kGem, "DiamondStatic", sorting::kFalling);
    o.AddComponent<engine::CircleCollider>(kRoundRadius);
    o.AddComponent<GemStatic>();
}

void BuildWall(Object& o) {
    Basic(o, tags::kWall, "Wall", sorting::kTerrain);
    o.AddComponent<engine::BoxCollider>(kCellBox);
    o.AddComponent<Wall>();
}

void BuildMagicWall(Object& o) {
    Basic(o, tags::kMagicWall, "MagicWall", sorting::kTerrain);
    o.AddComponent<engine::BoxCollider>(kCellBox);
    o.AddComponent<engine::Animator>(LoopController("MagicWall"));
    o.AddComponent<ChangeToDiamondAndBack>();
}

void BuildFence(Object& o) {
    // "Gate" is compared by no rule: the collider alone blocks the player and the monsters, and
    // stones and diamonds rest on a closed fence instead of rolling off it.
    Basic(o, tags::kGate, "Fence/closed", sorting::kTerrain);
    o.AddComponent<engine::BoxCollider>(kCellBox);
    o.AddComponent<engine::Animator>(FenceController());
    o.AddComponent<Fence>();
}

void BuildGate(Object& o) {
    // No collider: the gate works by distance, and blasts cannot remove it.
    Basic(o, tags::kGate, "Gate/closed", sorting::kTerrain);
    o.AddComponent<engine::Animator>(GateController());
    o.AddComponent<Gate>();
}

void BuildMirror(Object& o) {
    Basic(o, tags::kMagicMirror, "MagicMirror", sorting::kTerrain);
    o.layer = engine::Layers::Walkable;
    o.AddComponent<engine::BoxCollider>(kCellBox);
    o.AddComponent<MagicMirror>();
}

void BuildMonster(Object& o, const std::string& kind, bool givesDiamonds) {
    Basic(o, tags::kEnemy, kind + "/left", sorting::kMonster);
    o.layer = engine::Layers::Enemy;
    o.AddComponent<engine::BoxCollider>(kCellBox);
    o.AddComponent<engine::Animator>(MonsterController(kind));
    auto* probe = o.AddComponent<ShootRaysAndDetectCollistions>();
    probe->rayWidth = kMonsterProbeLength;
    probe->layerMask = kMonsterProbeMask;
    o.AddComponent<Enemy>()->isGivingDiamonds = givesDiamonds;
}

void BuildLava(Object& o) {
    Basic(o, tags::kLava, "Lava", sorting::kTerrain);
    o.layer = engine::Layers::Lava;
    o.AddComponent<engine::BoxCollider>(kLavaBox)->offset = kLavaBoxOffset;
    o.AddComponent<engine::Animator>(LoopController("Lava"));
    o.AddComponent<Lava>();
}

void BuildExplosion(Object& o) {
    o.tag = tags::kExplosion;
    o.AddComponent<engine::SpriteRenderer>("Explosion", sorting::kEffect);
    o.AddComponent<engine::BoxCollider>(kCellBox);
    o.AddComponent<engine::Animator>(LoopController("Explosion"));
    o.AddComponent<Explosion>();
}

void BuildSparkle(Object& o) {
    o.AddComponent<engine::SpriteRenderer>("Sparkle", sorting::kEffect);
    o.AddComponent<engine::Animator>(LoopController("Sparkle"));
}

void BuildHeartGone(Object& o) {
    o.AddComponent<engine::SpriteRenderer>("HeartGone", sorting::kEffect);
    o.AddComponent<engine::Animator>(LoopController("HeartGone"));
}
}  // namespace

void RegisterBoardPrefabs() {
    using engine::Resources;
    Resources::Register("Prefabs/Player", BuildPlayer);
    Resources::Register("Prefabs/Brick", BuildBrick);
    Resources::Register("Prefabs/Grass", BuildGrass);
    Resources::Register("Prefabs/Stone", BuildStone);
    Resources::Register("Prefabs/Diamond", BuildDiamond);
    Resources::Register("Prefabs/DiamondStatic", BuildStaticDiamond);
    Resources::Register("Prefabs/Wall", BuildWall);
    Resources::Register("Prefabs/Magic Wall", BuildMagicWall);
    Resources::Register("Prefabs/Fence", BuildFence);
    Resources::Register("Prefabs/Gate", BuildGate);
    Resources::Register("Prefabs/MagicMirror", BuildMirror);
    Resources::Register("Prefabs/Spider", [](Object& o) { BuildMonster(o, "Spider", false); });
    // The butterfly is the monster whose blast leaves diamonds.
    Resources::Register("Prefabs/Motyl", [](Object& o) { BuildMonster(o, "Motyl", true); });
    Resources::Register("Prefabs/Skull", [](Object& o) { BuildMonster(o, "Skull", false); });
    Resources::Register("Prefabs/Lava", BuildLava);
    Resources::Register("Prefabs/Explosion", BuildExplosion);
    Resources::Register("Prefabs/Sparkle", BuildSparkle);
    Resources::Register("Prefabs/HearhGone", BuildHeartGone);
    for (const char* clip : {"Sound/CollectDiamond", "Sound/LevelEnd", "Sound/Hit"})
        Resources::RegisterClip(clip);
}

}  // namespace content
