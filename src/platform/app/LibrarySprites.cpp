/*
 * Looks a sprite up by name in the content library and hands on the address of its frames.
 */
#include "platform/app/LibrarySprites.h"

#include "content/art/SpriteLibrary.h"

namespace engine {

std::optional<SpriteFrames> LibrarySprite(const std::string& name) {
    const content::SpriteAnimation* animation = content::FindSprite(name);
    if (!animation) return std::nullopt;
    return SpriteFrames{&animation->frames, animation->framesPerSecond, animation->loop};
}

}  // namespace engine
