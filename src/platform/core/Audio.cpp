/*
 * Turns clip names into backend clip ids and forwards plays to the backend, keeping all state in
 * one function-local static. Both play calls go through Resolve, which yields 0 until a backend
 * and a provider are set, so nothing sounds before then. Only PlayClipAtPoint writes the history.
 */
#include "platform/core/Audio.h"

#include <map>

namespace engine {
namespace {
struct State {
    AudioBackend* backend = nullptr;
    std::function<const SoundBuffer*(const std::string&)> provider;
    std::map<std::string, ClipId> clips;
    std::vector<std::string> history;
};
State& S() {
    static State s;
    return s;
}
constexpr size_t kHistoryLimit = 256;
}  // namespace

void Audio::SetBackend(AudioBackend* backend) {
    S().backend = backend;
    // The cached ids came from the previous backend and mean nothing to the new one.
    S().clips.clear();
}

void Audio::SetSoundProvider(std::function<const SoundBuffer*(const std::string&)> provider) {
    S().provider = std::move(provider);
}

ClipId Audio::Resolve(const std::string& name) {
    auto& s = S();
    if (!s.backend || !s.provider) return 0;
    auto it = s.clips.find(name);
    if (it != s.clips.end()) return it->second;
    const SoundBuffer* buffer = s.provider(name);
    const ClipId id = buffer ? s.backend->CreateClip(*buffer) : 0;
    // A missing sound is cached as 0 too, so the provider is not asked for it again.
    s.clips[name] = id;
    return id;
}

void Audio::PlayClipAtPoint(const AudioClip* clip, Vec3, float volume) {
    if (!clip) return;
    auto& s = S();
    // Recorded before resolving, so the history fills even without a backend; at 256 names the
    // oldest is dropped.
    if (s.history.size() >= kHistoryLimit) s.history.erase(s.history.begin());
    s.history.push_back(clip->name);
    if (ClipId id = Resolve(clip->name)) s.backend->PlayOnce(id, volume);
}

void Audio::PlayMusic(const std::string& clipName, float volume, bool loop) {
    if (ClipId id = Resolve(clipName)) S().backend->PlayMusic(id, volume, loop);
}

void Audio::SetMusicVolume(float volume) {
    if (S().backend) S().backend->SetMusicVolume(volume);
}

void Audio::StopMusic() {
    if (S().backend) S().backend->StopMusic();
}

const std::vector<std::string>& Audio::History() {
    return S().history;
}
void Audio::ClearHistory() {
    S().history.clear();
}

}  // namespace engine
