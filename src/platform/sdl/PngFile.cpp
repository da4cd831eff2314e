/*
 * Wraps the image's pixels in an SDL surface and saves that as a PNG, logging either step's
 * failure.
 */
#include "platform/sdl/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/core/Log.h"

namespace engine {

bool WritePng(const std::string& path, const Image& image) {
    // Pixels are 0xRRGGBBAA words, which SDL calls RGBA8888.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA8888);
    if (!surface) {
        Log::Error(std::string("png: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("png: cannot write " + path + ": " + IMG_GetError());
    // The surface only borrows the pixels, so freeing it leaves the image intact; it is freed
    // whether or not the save worked.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
