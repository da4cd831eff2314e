/*
 * Draws images, rectangles and text through one SDL renderer chosen at construction. CreateTexture
 * uploads an image once and hands out an id, which DrawTexture resolves through Find; strings go
 * to the SdlText member, which draws with the same renderer. A frame is built by Clear and the
 * draw calls, read back by SaveScreenshot if wanted, then shown by Present. The clip is state of
 * the SDL renderer, so it stays in force until SetClip or ClearClip changes it.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/sdl/SdlColor.h"

namespace engine {
namespace {

// Tries accelerated with vsync, then accelerated without, then software, and throws only when the
// last one fails too. forceSoftware goes straight to the third.
SDL_Renderer* MakeRenderer(SDL_Window* window, bool forceSoftware) {
    // Read when textures are created: nearest-neighbour keeps pixel art crisp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (!forceSoftware) {
        if (SDL_Renderer* r = SDL_CreateRenderer(
                window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
            return r;
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return r;
        Log::Debug(std::string("video: no accelerated renderer (") + SDL_GetError() + ")");
    }
    // A software frame goes straight to the window surface; SDL would otherwise hand it to
    // an OpenGL (often itself software) context, which costs more than the drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
    throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, bool forceSoftware,
                         const std::vector<std::string>& fontDirs)
    : renderer(MakeRenderer(window.Handle(), forceSoftware)),
      text(renderer.get(), FontFiles::Find(fontDirs)) {
    // SDL is asked what it really created, because the software renderer can also be the result of
    // the fallback when forceSoftware is false.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Debug(std::string("video: renderer ") + info.name + (vsync ? " with vsync" : ""));
}

int SdlRenderer::Width() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, nullptr);
    return width;
}

int SdlRenderer::Height() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), nullptr, &height);
    return height;
}

TextureId SdlRenderer::CreateTexture(const Image& image) {
    // The product is taken in size_t so that large sizes do not overflow int. SDL_UpdateTexture
    // cannot see the vector's length, so a 16 by 8 image must bring exactly 128 pixels or the
    // upload would read past the end.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height))
        return 0;
    // RGBA8888 is a packed format, so it reads 0xRRGGBBAA words on any byte order.
    TexturePtr texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA8888,
                                         SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture ||
        SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4) != 0) {
        Log::Error(std::string("video: cannot create texture: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    textures.push_back(std::move(texture));
    // The size after the push is the id: the first texture gets 1, which leaves 0 free to mean
    // failure.
    return TextureId(textures.size());
}

SDL_Texture* SdlRenderer::Find(TextureId id) const {
    if (id <= 0 || size_t(id) > textures.size()) return nullptr;
    return textures[size_t(id) - 1].get();
}

void SdlRenderer::Clear(Color color) {
    // SDL_RenderClear ignores the clip, so the whole target is filled even while one is set.
    SetDrawColor(renderer.get(), color);
    SDL_RenderClear(renderer.get());
}

// The rotation turns about the middle of dst, because the centre given to SDL is null.
void SdlRenderer::DrawTexture(TextureId id, const RectF& dst, float rotationDegrees, bool flipX,
                              Color tint) {
    SDL_Texture* texture = Find(id);
    // Written as !(w > 0) so that NaN is rejected too; w <= 0 would let it through.
    if (!texture || !(dst.w > 0) || !(dst.h > 0)) return;
    const SDL_Color c = ToSdlColor(tint);
    // Both mods stay on the texture between draws, so they are set every time; otherwise an
    // earlier tint would carry over.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
    // SDL turns clockwise on screen (y points down); the engine's angles turn counter-clockwise.
    SDL_RenderCopyExF(renderer.get(), texture, nullptr, &rect, -double(rotationDegrees), nullptr,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::FillRect(const RectF& rect, Color color) {
    if (!(rect.w > 0) || !(rect.h > 0)) return;
    // SDL's draw blend mode starts as none, with which a translucent colour would overwrite what
    // is below it.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SetDrawColor(renderer.get(), color);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer.get(), &r);
}

float SdlRenderer::MeasureText(const std::string& utf8, float sizePx, bool bold) {
    return text.Measure(utf8, sizePx, bold);
}

void SdlRenderer::DrawText(const std::string& utf8, float x, float y, float sizePx, bool bold,
                           Color color) {
    text.Draw(utf8, x, y, sizePx, bold, color);
}

void SdlRenderer::SetClip(const RectF& rect) {
    // An empty or NaN size lifts the clip instead of hiding everything.
    if (!(rect.w > 0) || !(rect.h > 0)) {
        ClearClip();
        return;
    }
    // Whole pixels that cover the rect, so nothing inside it is cut off.
    const int left = int(std::floor(rect.x)), top = int(std::floor(rect.y));
    // The edges are rounded, not the width: x 10.6 and w 5.6 end at 16.2, so the clip runs from 10
    // to 17. Rounding the width up to 6 would stop at 16 and cut the last part.
    const int right = int(std::ceil(rect.x + rect.w)), bottom = int(std::ceil(rect.y + rect.h));
    const SDL_Rect clip{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer.get(), &clip);
}

void SdlRenderer::ClearClip() {
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer.get());
}

bool SdlRenderer::SaveScreenshot(const std::string& pngPath) {
    const int width = Width(), height = Height();
    // RGB: a screenshot is opaque whatever the back buffer's alpha holds.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    // The surface's own pitch is passed because SDL pads its rows: 5 RGB pixels take 15 bytes but
    // a row is 16. SDL_image reports through SDL's error text too, so one message serves all three
    // failures.
    if (!surface ||
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                             surface->pitch) != 0 ||
        IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
        Log::Error("video: cannot save screenshot " + pngPath + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
