#pragma once
#include <string>

#include "platform/core/Image.h"

namespace engine {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;  // window pixels, y down
    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

using TextureId = int;  // 0 is "no texture"

// What the engine asks of a renderer. The SDL backend implements it; tests may leave it absent.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual int Width() const = 0;  // drawable size in pixels
    virtual int Height() const = 0;
    virtual TextureId CreateTexture(const Image& image) = 0;
    virtual void Clear(Color color) = 0;
    // Draws the whole texture into dst, turned by rotationDegrees (counter-clockwise, about the
    // centre of dst), mirrored horizontally when flipX, multiplied by tint.
    virtual void DrawTexture(TextureId texture, const RectF& dst, float rotationDegrees, bool flipX,
                             Color tint) = 0;
    virtual void FillRect(const RectF& rect, Color color) = 0;
    // Text in the UI font (DejaVu Sans), sizePx tall; returns the drawn width.
    virtual float MeasureText(const std::string& utf8, float sizePx, bool bold) = 0;
    virtual void DrawText(const std::string& utf8, float x, float y, float sizePx, bool bold,
                          Color color) = 0;
    // Clipping for scroll lists; an empty rect clears the clip.
    virtual void SetClip(const RectF& rect) = 0;
    virtual void ClearClip() = 0;
    virtual void Present() = 0;
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace engine
