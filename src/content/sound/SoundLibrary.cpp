/*
 * Maps sound names to synthesised buffers and keeps each one once made. FindSound looks in its
 * cache and on a miss calls SynthesiseSound, which builds an effect or renders a track.
 */
#include "content/sound/SoundLibrary.h"

#include <map>
#include <memory>
#include <mutex>

#include "content/sound/MusicTracks.h"
#include "content/sound/SoundEffects.h"

namespace content {

namespace {

// Music sits below the effects so that both can play at once without clipping.
constexpr float kMusicPeak = 0.5f;

}  // namespace

// This list is separate from the name tests in SynthesiseSound, so a new sound has to be entered
// in both.
const std::vector<std::string>& SoundNames() {
    static const std::vector<std::string> names = {
        "Sound/CollectDiamond", "Sound/LevelEnd", "Sound/Hit",   "Music/Menu",
        "Music/Play1",          "Music/Play2",    "Music/Play3", "Music/Play4"};
    return names;
}

std::optional<engine::SoundBuffer> SynthesiseSound(const std::string& name) {
    if (name == "Sound/CollectDiamond") return sound::CollectDiamondSound();
    if (name == "Sound/LevelEnd") return sound::LevelEndSound();
    if (name == "Sound/Hit") return sound::HitSound();
    if (name == "Music/Menu") return sound::RenderSong(sound::MenuTrack(), kMusicPeak);
    const std::string playPrefix = "Music/Play";
    // Exactly one character may follow the prefix: "Music/Play3" asks for track 3, while
    // "Music/Play10" is too long and ends as unknown.
    if (name.size() == playPrefix.size() + 1 && name.compare(0, playPrefix.size(), playPrefix) == 0)
        if (const sound::Song* song = sound::PlayTrack(name.back() - '0'))
            return sound::RenderSong(*song, kMusicPeak);
    return std::nullopt;
}

const engine::SoundBuffer* FindSound(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<engine::SoundBuffer>> cache;
    // Held during synthesis too, so two threads cannot build the same sound twice; other callers
    // wait meanwhile.
    const std::lock_guard<std::mutex> lock(mutex);
    const auto it = cache.find(name);
    if (it != cache.end()) return it->second.get();
    std::optional<engine::SoundBuffer> made = SynthesiseSound(name);
    // Leaving before the slot is created keeps unknown names out of the cache.
    if (!made) return nullptr;
    auto& slot = cache[name];
    slot = std::make_unique<engine::SoundBuffer>(std::move(*made));
    return slot.get();
}

}  // namespace content
