#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The game's element art drawn by code into plain pixel buffers, on the standard library alone,
// so that the game (which turns them into textures) and the server (which draws board previews
// with them) share one set of pictures.
namespace pixelart {

// An RGBA picture in memory, row 0 at the top. Pixels are packed 0xRRGGBBAA.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

constexpr uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a;
}

}  // namespace pixelart
