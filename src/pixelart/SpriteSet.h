#pragma once
#include <map>
#include <string>
#include <vector>

#include "pixelart/Image.h"
#include "pixelart/PixelCanvas.h"

namespace pixelart {

// Every board sprite, effect and UI icon is this many pixels square.
constexpr int kSpriteSize = 64;

struct Animation {
    std::vector<Image> frames;
    float framesPerSecond = 8;
    bool loop = true;
};

// A named collection of sprite animations, filled by the sprite families.
class SpriteSet {
public:
    void Add(const std::string& name, Animation animation);
    const Animation* Find(const std::string& name) const;
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::map<std::string, Animation> sprites_;
    std::vector<std::string> names_;
};

// Builds an animation by drawing each frame on a fresh canvas: draw(frameIndex, canvas).
template <class DrawFrame>
Animation Animate(int frameCount, float framesPerSecond, bool loop, DrawFrame draw) {
    Animation animation;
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
inline Animation Still(Image image) {
    Animation animation;
    animation.frames.push_back(std::move(image));
    animation.framesPerSecond = 1;
    animation.loop = true;
    return animation;
}

}  // namespace pixelart
