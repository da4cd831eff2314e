#pragma once
#include <optional>
#include <string>

#include "platform/render/SpriteTextures.h"

namespace engine {

// The game's drawn-by-code sprites, as the scene renderer asks for them.
std::optional<SpriteFrames> LibrarySprite(const std::string& name);

}  // namespace engine
