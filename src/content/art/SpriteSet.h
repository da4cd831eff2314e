#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/art/PixelCanvas.h"
#include "content/art/SpriteLibrary.h"

namespace content::art {

// A named collection of sprite animations, filled by the sprite families.
class SpriteSet {
public:
    void Add(const std::string& name, SpriteAnimation animation);
    const SpriteAnimation* Find(const std::string& name) const;
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::map<std::string, SpriteAnimation> sprites_;
    std::vector<std::string> names_;
};

// Draws every sprite from scratch. The library keeps one result; tests build more to compare.
SpriteSet BuildSpriteSet();

// Builds an animation by drawing each frame on a fresh canvas: draw(frameIndex, canvas).
template <class DrawFrame>
SpriteAnimation Animate(int frameCount, float framesPerSecond, bool loop, DrawFrame draw) {
    SpriteAnimation animation;
    animation.framesPerSecond = framesPerSecond;
    animation.loop = loop;
    for (int i = 0; i < frameCount; ++i) {
        PixelCanvas canvas(kSpriteSize, kSpriteSize);
        draw(i, canvas);
        animation.frames.push_back(canvas.TakeImage());
    }
    return animation;
}

// A single picture shown for as long as the element lives.
inline SpriteAnimation Still(engine::Image image) {
    SpriteAnimation animation;
    animation.frames.push_back(std::move(image));
    animation.framesPerSecond = 1;
    animation.loop = true;
    return animation;
}

}  // namespace content::art
