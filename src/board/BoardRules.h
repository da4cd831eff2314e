#pragma once
#include <string>

// Tags by which board elements recognise each other.
namespace tags {
inline const std::string kPlayer = "Player";
inline const std::string kBrick = "Brick";
inline const std::string kGrass = "Grass";
inline const std::string kStone = "Stone";
inline const std::string kGem = "Gem";
inline const std::string kWall = "Wall";
inline const std::string kMagicWall = "MagicWall";
inline const std::string kGate = "Gate";
inline const std::string kMagicMirror = "MagicMirror";
inline const std::string kEnemy = "Enemy";
inline const std::string kLava = "Lava";
inline const std::string kExplosion = "Explosion";
}  // namespace tags

// Contacts are decided by the distance between element centres: half a cell for most.
constexpr float kContactDistance = 0.5f;

// Stones and diamonds resting on one of these roll off it sideways when there is room.
inline bool IsRollOff(const std::string& tag) {
    return tag == tags::kStone || tag == tags::kGem || tag == tags::kBrick || tag == tags::kWall;
}
