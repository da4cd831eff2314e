#include "shell/MusicManager.h"

#include "platform/core/Random.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/core/World.h"
#include "settings/PlayerPrefsManager.h"

MusicManager* MusicManager::instance = nullptr;

namespace {
constexpr int kFirstPlayTrack = 1, kLastPlayTrack = 4;
}

void MusicManager::Awake() {
    if (!engine::ClaimSurvivingInstance(this, instance)) return;
    engine::World& world = engine::World::Current();
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject().AddComponent<engine::AudioSource>();
    // Every completed load, the first scene's own included, picks the track.
    listener_ = world.sceneLoaded.size();
    listening_ = true;
    world.sceneLoaded.push_back([this](const std::string&) {
        if (instance == this) PlayMusic();
    });
}

void MusicManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    engine::World& world = engine::World::Current();
    // The listener stays in place as a no-op so other listeners keep their positions.
    if (listening_ && listener_ < world.sceneLoaded.size())
        world.sceneLoaded[listener_] = [](const std::string&) {};
    if (audioSource) audioSource->Stop();
}

void MusicManager::PlayMusic() {
    const float volume = PlayerPrefsManager::GetMusicState();
    int index = choosenMusic;
    // The first scene of the build (the menu) replays the tune drawn last; any other draws anew.
    if (engine::SceneManager::ActiveSceneBuildIndex() > 0) {
        index = engine::Random::Range(kFirstPlayTrack, kLastPlayTrack + 1);
        choosenMusic = index;
    }
    if (index < 0 || size_t(index) >= levelMusicChangeArray.size() || !audioSource) return;
    audioSource->clip = levelMusicChangeArray[size_t(index)];
    audioSource->SetVolume(volume);
    audioSource->loop = true;
    audioSource->Play();
}

void MusicManager::ChangeVolume(float volume) {
    if (audioSource) audioSource->SetVolume(volume);
}
