/*
 * Creates the SDL window and turns SDL's event queue into a keep-running answer for the main loop.
 * PollEvents drains the queue, handles quitting, F11 and gamepad hot-plugging itself, and then
 * passes the event on to the input mapper. The remaining methods query or change the same window
 * handle, which the constructor acquires and the destructor releases.
 */
#include "platform/sdl/SdlWindow.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {
constexpr uint64_t kNsPerSecond = 1'000'000'000;
// Small enough for a phone held sideways, large enough that the UI stays legible.
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;

SDL_Window* MakeWindow(const std::string& title, int width, int height) {
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("cannot create window: ") + SDL_GetError());
    return window;
}
}  // namespace

// The mapper is built from the window handle, so `window` has to stay declared before `mapper` in
// the class. If MakeWindow throws, the destructor does not run, so there is no handle to release.
SdlWindow::SdlWindow(const std::string& title, int width, int height)
    : window(MakeWindow(title, width, height)), mapper(window) {
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    // Desktop SDL starts with text input on; it stays off until a text field asks for it.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window);
}

bool SdlWindow::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quitRequested = true;
                break;
            case SDL_WINDOWEVENT:
                // Closing some other window of the process does not end the game.
                if (event.window.event == SDL_WINDOWEVENT_CLOSE &&
                    event.window.windowID == SDL_GetWindowID(window))
                    quitRequested = true;
                break;
            case SDL_KEYDOWN:
                // Key repeat is skipped, or holding F11 would flip the mode over and over.
                if (event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat)
                    ToggleFullscreen();
                break;
            case SDL_CONTROLLERDEVICEADDED:
                gamepads.Open(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                gamepads.Close(event.cdevice.which);
                break;
            default:
                break;
        }
        // The mapper also sees the events handled above, and a gamepad is already opened or closed
        // by then.
        mapper.Handle(event);
    }
    // The flag is never cleared, so once quitting was requested every later call returns false
    // too.
    return !quitRequested;
}

void SdlWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::Size(int& width, int& height) const {
    SDL_GetWindowSize(window, &width, &height);
}

bool SdlWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

uint64_t SdlWindow::TicksNs() const {
    return CounterToNs(SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency());
}

uint64_t SdlWindow::CounterToNs(uint64_t counter, uint64_t frequency) {
    if (frequency == 0) return 0;
    // Whole seconds are split off first: 25,000,000 ticks at 10 MHz give 2 s and a rest of
    // 5,000,000, which makes 2,500,000,000 ns.
    const uint64_t seconds = counter / frequency;
    const uint64_t rest = counter % frequency;
    // rest < frequency, so the product fits 64 bits for any counter up to 18 GHz.
    return seconds * kNsPerSecond + rest * kNsPerSecond / frequency;
}

void SdlWindow::SleepNs(uint64_t ns) {
    std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
}

double SdlWindow::DisplayRefreshHz() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    // SDL reports a rate of 0 when it does not know it, so that case takes the fallback as well.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return kFallbackRefreshHz;
    return mode.refresh_rate;
}

void SdlWindow::SetTextInputActive(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    mapper.SetTextInputActive(active);
}

}  // namespace engine
