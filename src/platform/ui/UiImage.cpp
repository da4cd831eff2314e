/*
 * Draws an image's rect as a tinted sprite, or as a plain fill when there is no texture.
 */
#include "platform/ui/UiImage.h"

#include "platform/ui/UiSystem.h"

namespace engine::ui {

void UiImage::DrawShape(RenderBackend& renderer, const RectF& rect, float, Color color) const {
    // The provider is tested first because calling an empty std::function throws.
    const TextureId texture =
        sprite.empty() || !UiSystem::textureProvider ? 0 : UiSystem::textureProvider(sprite);
    if (texture != 0)
        renderer.DrawTexture(texture, rect, rotation, false, color);
    else
        renderer.FillRect(rect, color);
}

}  // namespace engine::ui
