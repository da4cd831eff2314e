#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Image.h"
#include "platform/core/RenderBackend.h"

namespace engine {

// The frames of one sprite animation as the art library holds them; the images must outlive
// the renderer that turns them into textures.
struct SpriteFrames {
    const std::vector<Image>* frames = nullptr;
    float framesPerSecond = 0;
    bool loop = true;
};

using SpriteProvider = std::function<std::optional<SpriteFrames>(const std::string& name)>;

// Turns sprite animations into backend textures once per frame image, on first use, and picks
// the frame an animation shows after some seconds of playing.
class SpriteTextures {
public:
    SpriteTextures(RenderBackend& backend, SpriteProvider provider);

    // The texture of the frame shown after `seconds` of playing: looping animations wrap,
    // others hold their last frame. 0 for an unknown sprite.
    TextureId At(const std::string& name, float seconds);
    TextureId First(const std::string& name) { return At(name, 0); }
    size_t TextureCount() const { return textureCount_; }

    static int FrameIndex(float seconds, float framesPerSecond, int frameCount, bool loop);

private:
    struct Entry {
        std::vector<TextureId> textures;
        float framesPerSecond = 0;
        bool loop = true;
    };
    const Entry& Resolve(const std::string& name);

    RenderBackend& backend_;
    SpriteProvider provider_;
    std::unordered_map<std::string, Entry> entries_;
    size_t textureCount_ = 0;
};

}  // namespace engine
