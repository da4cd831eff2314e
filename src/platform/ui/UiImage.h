#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace engine::ui {

// A coloured rect, or a sprite tinted by the colour when `sprite` names one the app's texture
// provider knows (see UiSystem::textureProvider). A sprite that cannot be had draws as the
// plain rect, so a missing picture still shows where it belongs.
class UiImage : public Graphic {
public:
    std::string sprite;
    // Degrees counter-clockwise about the rect's centre (sprites only): one arrow picture
    // serves all four directions.
    float rotation = 0;

protected:
    void DrawShape(RenderBackend& renderer, const RectF& rect, float scale,
                   Color color) const override;
};

}  // namespace engine::ui
