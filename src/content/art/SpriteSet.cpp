/*
 * Keeps animations in a map by name, with a separate list of names in first-added order; adding a
 * name again replaces only its animation.
 */
#include "content/art/SpriteSet.h"

#include <utility>

namespace content::art {

void SpriteSet::Add(const std::string& name, SpriteAnimation animation) {
    if (sprites_.find(name) == sprites_.end()) names_.push_back(name);
    sprites_[name] = std::move(animation);
}

const SpriteAnimation* SpriteSet::Find(const std::string& name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace content::art
