/*
 * Turns a sprite name and a playing time into a texture id. At gets the name's entry from Resolve,
 * which asks the provider and creates the textures on the first request and answers from entries_
 * afterwards; FrameIndex then picks the frame.
 */
#include "platform/render/SpriteTextures.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {

SpriteTextures::SpriteTextures(RenderBackend& backend, SpriteProvider provider)
    : backend_(backend), provider_(std::move(provider)) {}

int SpriteTextures::FrameIndex(float seconds, float framesPerSecond, int frameCount, bool loop) {
    // Written as !(seconds > 0) so that a NaN time also gives frame 0.
    if (frameCount <= 1 || framesPerSecond <= 0 || !(seconds > 0)) return 0;
    const double played = std::floor(double(seconds) * framesPerSecond);
    // With 4 frames at 8 per second, 1.25 s makes played 10: a loop shows 10 mod 4 = 2, a one-shot
    // holds 3.
    if (loop) return int(std::fmod(played, double(frameCount)));
    // Compared as a double before the cast, so a very long playing time cannot overflow int.
    return played >= frameCount - 1 ? frameCount - 1 : int(played);
}

TextureId SpriteTextures::At(const std::string& name, float seconds) {
    if (name.empty()) return 0;
    const Entry& e = Resolve(name);
    if (e.textures.empty()) return 0;
    return e
        .textures[size_t(FrameIndex(seconds, e.framesPerSecond, int(e.textures.size()), e.loop))];
}

const SpriteTextures::Entry& SpriteTextures::Resolve(const std::string& name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return it->second;
    Entry e;
    const std::optional<SpriteFrames> frames = provider_ ? provider_(name) : std::nullopt;
    if (frames && frames->frames) {
        e.framesPerSecond = frames->framesPerSecond;
        e.loop = frames->loop;
        for (const Image& image : *frames->frames)
            e.textures.push_back(backend_.CreateTexture(image));
        textureCount_ += e.textures.size();
    } else {
        // Remembered as empty, so a missing sprite is reported once rather than every frame.
        Log::Warning("no sprite named \"" + name + "\"");
    }
    return entries_.emplace(name, std::move(e)).first->second;
}

}  // namespace engine
