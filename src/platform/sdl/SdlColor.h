#pragma once
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Image.h"

namespace engine {

// A 0..1 colour as SDL's bytes; out-of-range and NaN parts are clamped.
inline SDL_Color ToSdlColor(Color color) {
    const auto byte = [](float fraction) {
        return fraction > 0 ? Uint8(std::lround(std::min(fraction, 1.f) * 255)) : Uint8(0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace engine
