#pragma once
#include <string>
#include <vector>

#include "platform/core/Image.h"

namespace content {

// Every board sprite, effect and UI icon is this many pixels square.
constexpr int kSpriteSize = 64;

struct SpriteAnimation {
    std::vector<engine::Image> frames;
    float framesPerSecond = 8;
    bool loop = true;
};

// The game's sprites, drawn by code the first time any of them is asked for. Null for an
// unknown name.
const SpriteAnimation* FindSprite(const std::string& name);
// All sprite names, in the order they were drawn.
const std::vector<std::string>& SpriteNames();

}  // namespace content
