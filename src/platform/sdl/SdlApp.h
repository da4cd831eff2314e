#pragma once

namespace engine {

// SDL and its image and font libraries for the lifetime of the object. Make it first and let it
// go last: windows, renderers and audio need it alive. Audio starts its own subsystem, since a
// machine without sound must still run the game.
class SdlApp {
public:
    // Throws std::runtime_error when there is no video driver.
    SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;
    ~SdlApp();
};

}  // namespace engine
