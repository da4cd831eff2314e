#pragma once
#include <cstddef>
#include <string>

namespace engine {

// The window as the player left it: its size when not fullscreen, and whether it was
// fullscreen. Kept in a small "key = value" file in the settings folder.
struct WindowState {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

// The stored state, or the defaults for a missing or unreadable file (one that is not a regular
// file of at most kMaxWindowStateBytes is not read, and says so in one line); sizes are kept
// within kMinSide..kMaxSide so a damaged file never makes an unusable window.
WindowState LoadWindowState(const std::string& path);
// Writes the state (creating the folder); false when it cannot.
bool SaveWindowState(const std::string& path, const WindowState& state);

// The file holds three short lines; anything larger is not one.
constexpr std::size_t kMaxWindowStateBytes = 4 * 1024;
constexpr int kMinWindowSide = 320;
constexpr int kMaxWindowSide = 16384;

}  // namespace engine
