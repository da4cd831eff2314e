#pragma once
#include <string>
#include <vector>

#include "platform/core/AudioSource.h"
#include "platform/core/Component.h"

// The one music player of the app: created with the main menu, it survives scene changes and
// starts a track at every scene load: the menu plays the track drawn last (the menu tune before
// any play), every other scene draws one of the four play tunes.
class MusicManager : public engine::Component {
public:
    static MusicManager* instance;

    // Index 0 the menu tune, 1 to 4 the play tunes.
    std::vector<std::string> levelMusicChangeArray{"Music/Menu", "Music/Play1", "Music/Play2",
                                                   "Music/Play3", "Music/Play4"};
    engine::AudioSource* audioSource = nullptr;
    int choosenMusic = 0;

    void Awake() override;
    void OnDestroy() override;

    void PlayMusic();
    void ChangeVolume(float volume);

private:
    size_t listener_ = 0;
    bool listening_ = false;
};
