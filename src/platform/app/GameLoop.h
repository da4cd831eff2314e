#pragma once
#include <functional>
#include <string>

#include "platform/core/SoundBuffer.h"
#include "platform/render/SpriteTextures.h"

namespace engine {

struct WindowedOptions {
    std::string firstScene = "00_start";
    // When set, builds the first scene (under the name firstScene) instead of a registered one.
    std::function<void(const std::string&)> firstSceneBuilder;
    // The software renderer even where a hardware one exists (also KRUMBEL_SOFTWARE_RENDER=1).
    bool softwareRender = false;
    // When set, render screenshotFrames frames, write this PNG and stop.
    std::string screenshotPath;
    int screenshotFrames = 1;
    bool fullscreen = false;
    // Where the window's size and fullscreen state are kept between runs; empty keeps nothing.
    std::string windowStatePath;
    // Every world frame is exactly one physics step long, as in the headless runner, so a play
    // can be replayed there step for step; the loop runs as many as real time has made due.
    bool fixedFrames = false;
    // The game's sprites and sounds by name; the loop draws nothing and plays nothing without.
    SpriteProvider sprites;
    std::function<const SoundBuffer*(const std::string&)> sounds;
    // Binds the services that the platform around the window gives beyond SDL's (a browser's
    // clipboard and share sheet), after SDL's own.
    std::function<void()> bindServices;
    // Slow preparation (drawing the art) run on a worker while the window and renderer start.
    std::function<void()> prepare;
};

// Opens the window, renderer and audio, loads the first scene and runs frames until the window
// closes: events, the world's frame, the scene, the UI, present, and a wait for the display.
// Uses the current world if there is one, else makes its own. Returns the process exit status:
// 0, 1 when the window or a screenshot fails, 2 for an unknown scene.
int RunWindowed(const WindowedOptions& options);

}  // namespace engine
