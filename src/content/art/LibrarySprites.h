#pragma once
#include <optional>
#include <string>

#include "platform/core/SoundBuffer.h"
#include "platform/render/SpriteTextures.h"

namespace content {

// The game's drawn-by-code sprites, as the scene renderer asks for them.
std::optional<engine::SpriteFrames> LibrarySprite(const std::string& name);

// The game's sprites and synthesised sounds, handed to the windowed game loop.
struct LibraryProviders {
    engine::SpriteProvider sprites;
    std::function<const engine::SoundBuffer*(const std::string&)> sounds;
    // Draws every sprite; the loop runs it while the window and renderer start.
    std::function<void()> prepare;
};
LibraryProviders GameLibraryProviders();

}  // namespace content
