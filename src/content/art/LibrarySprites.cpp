/*
 * Adapts the sprite and sound libraries to the callbacks the game loop takes.
 */
#include "content/art/LibrarySprites.h"

#include "content/art/SpriteLibrary.h"
#include "content/sound/SoundLibrary.h"

namespace content {

std::optional<engine::SpriteFrames> LibrarySprite(const std::string& name) {
    const SpriteAnimation* animation = FindSprite(name);
    if (!animation) return std::nullopt;
    // Passes a pointer to the library's own frames, so they must outlive the renderer's use of
    // them.
    return engine::SpriteFrames{&animation->frames, animation->framesPerSecond, animation->loop};
}

LibraryProviders GameLibraryProviders() {
    return {LibrarySprite, FindSound, [] { SpriteNames(); }};
}

}  // namespace content
