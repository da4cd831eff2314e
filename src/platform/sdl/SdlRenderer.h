#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/core/RenderBackend.h"
#include "platform/sdl/FontFiles.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlWindow.h"

namespace engine {

// Draws into an SdlWindow: hardware accelerated with vsync where the machine allows, the
// software renderer otherwise or when asked (KRUMBEL_SOFTWARE_RENDER=1 in the caller). Textures
// scale with nearest-neighbour sampling so pixel art stays crisp. SDL allows one renderer per
// window at a time.
class SdlRenderer : public RenderBackend {
public:
    // Throws std::runtime_error when not even the software renderer can start.
    SdlRenderer(SdlWindow& window, bool forceSoftware,
                const std::vector<std::string>& fontDirs = FontFiles::DefaultSearchDirs());

    int Width() const override;
    int Height() const override;
    // Returns 0 for an image without pixels or with a pixel count that does not match its size.
    TextureId CreateTexture(const Image& image) override;
    void Clear(Color color) override;
    void DrawTexture(TextureId texture, const RectF& dst, float rotationDegrees, bool flipX,
                     Color tint) override;
    void FillRect(const RectF& rect, Color color) override;
    float MeasureText(const std::string& utf8, float sizePx, bool bold) override;
    void DrawText(const std::string& utf8, float x, float y, float sizePx, bool bold,
                  Color color) override;
    void SetClip(const RectF& rect) override;
    void ClearClip() override;
    void Present() override;
    // Writes the frame drawn so far, so call it before Present: after presenting, a hardware
    // back buffer holds undefined pixels.
    bool SaveScreenshot(const std::string& pngPath) override;

    bool IsSoftware() const { return software; }
    size_t CachedTextCount() const { return text.CachedTextureCount(); }

private:
    SDL_Texture* Find(TextureId id) const;

    RendererPtr renderer;  // first, so the textures below go before it
    bool software = false;
    std::vector<TexturePtr> textures;  // id n is textures[n - 1]
    SdlText text;
};

}  // namespace engine
