#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <optional>

#include "platform/sdl/HeldKeySources.h"

namespace engine {

// Turns SDL events into engine::Input: the primary pointer (mouse button 1 or the first finger),
// the wheel, the pinch of two fingers, typed text, and keyboard and gamepad controls as logical
// keys. Pointer positions are in drawable pixels, the same space the renderer draws in, so hit
// tests hold on high-DPI screens.
class SdlInputMapper {
public:
    static constexpr float kStickDeadZone = 0.5f;
    // Two fingers closer than this (a share of the window) give no pinch: their ratio jumps.
    static constexpr float kMinPinchSpan = 0.02f;

    explicit SdlInputMapper(SDL_Window* window) : window(window) {}

    void Handle(const SDL_Event& event);
    // While a text field has focus, letters type text instead of moving.
    void SetTextInputActive(bool active) { textInputActive = active; }

private:
    void HandleKey(const SDL_KeyboardEvent& key, bool down);
    void HandleMouseButton(const SDL_MouseButtonEvent& button, bool down);
    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    // Reports the pinch of two fingers to Input.
    void TrackPinch(const SDL_TouchFingerEvent& finger, Uint32 type);
    // Tells Input whether two fingers are down, and where between them.
    void ReportGesture();
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void HandlePadButton(const SDL_ControllerButtonEvent& button, bool down);
    void HandlePadAxis(const SDL_ControllerAxisEvent& axis);
    void SetStickDirection(SDL_JoystickID pad, int axis, float value, Key negative, Key positive);
    // Window coordinates (points) to drawable pixels.
    float PixelScaleX() const;
    float PixelScaleY() const;

    SDL_Window* window;
    HeldKeySources keys;
    bool textInputActive = false;
    std::optional<SDL_FingerID> primaryFinger;
    // Where each finger on the screen is (normalised), for the pinch of two of them.
    std::map<SDL_FingerID, std::pair<float, float>> fingers;
};

}  // namespace engine
