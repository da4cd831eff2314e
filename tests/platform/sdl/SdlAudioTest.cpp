/*
 * Checks sound output through the AudioBackend interface, once without a usable device and
 * otherwise on a mixer whose channels are read back with Mix_ calls. The base fixture starts SDL
 * with drivers that need no hardware; the derived one also opens the audio. Tests make clips from
 * a generated tone, play them and look at channel state, and are skipped where SDL or the device
 * does not start.
 */
#include <cmath>

#include "SdlTestSupport.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SilentAudio.h"

namespace engine::testing {
namespace {

// Long enough to be still playing when the test looks, on a device that plays in real time.
SoundBuffer Tone(float seconds) {
    SoundBuffer sound;
    sound.samples.resize(size_t(seconds * SoundBuffer::kSampleRate));
    // The amplitude of 8000 stays well inside the 16 bit range.
    for (size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = int16_t(8000 * std::sin(float(i) * 0.06f));
    return sound;
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    // Keeps the name pointer without copying the text, so the name must outlive the object; a
    // string literal does.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (previous.empty())
            unsetenv(name);
        else
            setenv(name, previous.c_str(), 1);
    }

private:
    const char* name;
    std::string previous;
};

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment. Both variables must be set
        // before SdlApp starts SDL.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        try {
            app = std::make_unique<SdlApp>();
        } catch (const std::exception& e) {
            GTEST_SKIP() << "SDL does not start: " << e.what();
        }
    }

    std::unique_ptr<SdlApp> app;
};

TEST_F(SdlAudioTest, WithoutADeviceEveryCallIsAcceptedSilently) {
    // Set after SetUp has started the app, so the bad driver name is there for Open. It is
    // declared before audio and therefore restored after audio is destroyed.
    ScopedEnv noDevice("SDL_AUDIODRIVER", "krumbel-no-such-driver");
    // Drops earlier lines so that the count below covers Open alone.
    Log::Clear();
    auto audio = SdlAudio::Open();
    ASSERT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains("no sound device"));

    const ClipId first = audio->CreateClip(Tone(0.1f));
    const ClipId second = audio->CreateClip(SoundBuffer{});
    EXPECT_NE(first, 0);
    EXPECT_NE(second, first);
    audio->PlayOnce(first, 1);
    audio->PlayOnce(12345, 0.5f);
    audio->PlayMusic(second, 0.3f, true);
    audio->SetMusicVolume(0);
    audio->StopMusic();
}

class SdlMixerTest : public SdlAudioTest {
protected:
    void SetUp() override {
        SdlAudioTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check audio
        // would be opened with no app.
        if (IsSkipped()) return;
        audio = SdlAudio::Open();
        // Open falls back to SilentAudio without a device, and the tests below need real mixer
        // channels to inspect.
        if (!dynamic_cast<SdlAudio*>(audio.get())) GTEST_SKIP() << "no dummy audio device";
    }
    // Releases the audio while the app in the base fixture still exists.
    void TearDown() override { audio.reset(); }

    static int PlayingEffects() {
        int playing = 0;
        for (int ch = 0; ch < SdlAudio::kChannelCount; ++ch)
            if (ch != SdlAudio::kMusicChannel && Mix_Playing(ch)) ++playing;
        return playing;
    }

    std::unique_ptr<AudioBackend> audio;
};

TEST_F(SdlMixerTest, ClipsAreConvertedToTheDeviceFormat) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    const SoundBuffer tone = Tone(1);
    const ClipId clip = audio->CreateClip(tone);
    ASSERT_NE(clip, 0);
    // Playing the clip as music puts it on a known channel, from which its converted chunk can be
    // read.
    audio->PlayMusic(clip, 1, false);
    const Mix_Chunk* chunk = Mix_GetChunk(SdlAudio::kMusicChannel);
    ASSERT_NE(chunk, nullptr);
    // The tone has one channel, so its length scales with the rate ratio, the device channels and
    // the bytes per sample. One second on a 44100 Hz stereo 16 bit device would be 44100 * 2 * 2 =
    // 176400 bytes.
    const double expected = double(tone.samples.size()) * frequency / SoundBuffer::kSampleRate *
                            channels * SDL_AUDIO_BITSIZE(format) / 8;
    // Allows 64 bytes per channel for rounding in the rate conversion.
    EXPECT_NEAR(double(chunk->alen), expected, 64 * channels);
}

TEST_F(SdlMixerTest, EffectsPlayOnFreeChannelsAtTheirVolume) {
    const ClipId clip = audio->CreateClip(Tone(5));
    ASSERT_NE(clip, 0);
    audio->PlayOnce(clip, 0.5f);
    audio->PlayOnce(clip, 1);
    EXPECT_EQ(PlayingEffects(), 2);
    EXPECT_FALSE(Mix_Playing(SdlAudio::kMusicChannel));
    std::vector<int> volumes;
    // A volume of -1 reads the channel's volume without changing it. The scan goes upwards, so the
    // expected order also requires the first effect on the lower channel.
    for (int ch = 0; ch < SdlAudio::kChannelCount; ++ch)
        if (Mix_Playing(ch)) volumes.push_back(Mix_Volume(ch, -1));
    EXPECT_EQ(volumes, (std::vector<int>{MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME}));
}

TEST_F(SdlMixerTest, EffectsNeverTakeTheMusicChannel) {
    const ClipId clip = audio->CreateClip(Tone(5));
    // Asks for four more effects than there are effect channels, with tones long enough that the
    // early ones are still playing.
    for (int i = 0; i < SdlAudio::kChannelCount + 3; ++i) audio->PlayOnce(clip, 1);
    EXPECT_EQ(PlayingEffects(), SdlAudio::kChannelCount - 1);
    EXPECT_FALSE(Mix_Playing(SdlAudio::kMusicChannel));
}

TEST_F(SdlMixerTest, MusicLoopsOnItsChannelUntilStopped) {
    const ClipId music = audio->CreateClip(Tone(5));
    const ClipId other = audio->CreateClip(Tone(5));
    audio->PlayMusic(music, 0.25f, true);
    EXPECT_TRUE(Mix_Playing(SdlAudio::kMusicChannel));
    EXPECT_EQ(Mix_Volume(SdlAudio::kMusicChannel, -1), MIX_MAX_VOLUME / 4);
    audio->SetMusicVolume(1);
    EXPECT_EQ(Mix_Volume(SdlAudio::kMusicChannel, -1), MIX_MAX_VOLUME);
    audio->PlayOnce(other, 1);
    EXPECT_EQ(PlayingEffects(), 1);

    audio->PlayMusic(other, 1, false);  // a new track replaces the old one
    // Still one effect: neither the old nor the new track may end up on an effect channel.
    EXPECT_EQ(PlayingEffects(), 1);
    audio->StopMusic();
    EXPECT_FALSE(Mix_Playing(SdlAudio::kMusicChannel));
    EXPECT_EQ(PlayingEffects(), 1);
}

TEST_F(SdlMixerTest, EmptyAndUnknownClipsAreIgnored) {
    // Id 0 stands for no clip, and playing it below must do nothing.
    EXPECT_EQ(audio->CreateClip(SoundBuffer{}), 0);
    audio->PlayOnce(0, 1);
    audio->PlayOnce(99, 1);
    audio->PlayMusic(99, 1, true);
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_FALSE(Mix_Playing(SdlAudio::kMusicChannel));
    // A volume that is not a number must not stop the clip from playing.
    audio->PlayOnce(audio->CreateClip(Tone(5)), std::nanf(""));
    EXPECT_EQ(PlayingEffects(), 1);
}

}  // namespace
}  // namespace engine::testing
