#pragma once
#include <string>
#include <vector>

#include "pixelart/SpriteSet.h"
#include "platform/core/Image.h"

namespace content {

// Every board sprite, effect and UI icon is this many pixels square.
constexpr int kSpriteSize = pixelart::kSpriteSize;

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

namespace art {
// Draws every sprite from scratch: the board's (pixelart) and the screens' own. The library
// keeps one result as textures' pixels; tests build more to compare.
pixelart::SpriteSet BuildSpriteSet();
}  // namespace art

}  // namespace content
