#pragma once
#include <SDL2/SDL.h>

#include <map>

namespace engine {

// The game controllers that are plugged in, opened as SDL reports them attached (which it also
// does for those present at start) and closed when they go away.
class SdlGamepads {
public:
    SdlGamepads() = default;
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;
    ~SdlGamepads();

    void Open(int deviceIndex);
    void Close(SDL_JoystickID instanceId);
    size_t Count() const { return open.size(); }

private:
    std::map<SDL_JoystickID, SDL_GameController*> open;
};

}  // namespace engine
