/*
 * Opens game controllers by device index but keeps and closes them by instance id, since indexes
 * shift as pads come and go; the map owns each handle until Close or the destructor releases it.
 */
#include "platform/sdl/SdlGamepads.h"

#include "platform/core/Log.h"

namespace engine {

SdlGamepads::~SdlGamepads() {
    for (auto& [id, controller] : open) SDL_GameControllerClose(controller);
}

void SdlGamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A repeated attach report for a pad already open stops here, so its handle is not
    // overwritten.
    if (id < 0 || open.contains(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("input: cannot open game controller: ") + SDL_GetError());
        return;
    }
    open[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Debug(std::string("input: game controller ") + (name ? name : "(unnamed)"));
}

void SdlGamepads::Close(SDL_JoystickID instanceId) {
    auto it = open.find(instanceId);
    if (it == open.end()) return;
    SDL_GameControllerClose(it->second);
    open.erase(it);
}

}  // namespace engine
