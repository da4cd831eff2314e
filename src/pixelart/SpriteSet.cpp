/*
 * Stores animations by name and lists the names in the order they were first added.
 */
#include "pixelart/SpriteSet.h"

#include <utility>

namespace pixelart {

void SpriteSet::Add(const std::string& name, Animation animation) {
    // A repeated name replaces the animation but keeps its place.
    if (sprites_.find(name) == sprites_.end()) names_.push_back(name);
    sprites_[name] = std::move(animation);
}

const Animation* SpriteSet::Find(const std::string& name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace pixelart
