#pragma once
#include <SDL2/SDL.h>

#include <string>

#include "platform/core/WindowBackend.h"
#include "platform/sdl/SdlGamepads.h"
#include "platform/sdl/SdlInputMapper.h"

namespace engine {

// The game's resizable, high-DPI aware window and its event queue. Needs a live SdlApp.
class SdlWindow : public WindowBackend {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr double kFallbackRefreshHz = 60;

    // Throws std::runtime_error when the window cannot be made.
    explicit SdlWindow(const std::string& title = "Krumbel", int width = kDefaultWidth,
                       int height = kDefaultHeight);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override;

    bool PollEvents() override;
    // Desktop fullscreen (no mode switch), toggled by F11 too.
    void ToggleFullscreen() override;
    uint64_t TicksNs() const override;
    void SleepNs(uint64_t ns) override;
    double DisplayRefreshHz() const override;

    // A focused text field turns on the platform's text input (and its on-screen keyboard on
    // phones); meanwhile letters type instead of moving.
    void SetTextInputActive(bool active);
    bool IsFullscreen() const;
    // The window's size in screen coordinates.
    void Size(int& width, int& height) const;
    SDL_Window* Handle() const { return window; }
    size_t OpenGamepadCount() const { return gamepads.Count(); }

    // Performance counter ticks to nanoseconds without overflowing for long uptimes.
    static uint64_t CounterToNs(uint64_t counter, uint64_t frequency);

private:
    SDL_Window* window = nullptr;
    SdlInputMapper mapper;
    SdlGamepads gamepads;
    bool quitRequested = false;
};

}  // namespace engine
