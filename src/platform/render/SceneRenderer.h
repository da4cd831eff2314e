#pragma once
#include <vector>

#include "platform/core/RenderBackend.h"
#include "platform/core/Vec.h"
#include "platform/render/SpriteTextures.h"

namespace engine {

class Backdrop;
class Camera;
class SpriteRenderer;
class World;

// Draws the world's sprites through the main camera: each at its place between its last two
// physics steps, turned, mirrored and tinted, lowest sorting order first, and only those that
// can be seen.
class SceneRenderer {
public:
    SceneRenderer(RenderBackend& backend, SpriteProvider provider);

    // Clears the screen with the camera's background and draws the backdrop and the sprites (the
    // caller presents).
    void Render(const World& world);

    // Shared with the UI, so a sprite drawn on the canvas reuses the scene's texture.
    SpriteTextures& textures() { return textures_; }
    int DrawnLastFrame() const { return drawn_; }

    // Where an object is drawn between two physics steps; a move longer than a step can cover is
    // a teleport and is drawn at once at its new place.
    static Vec3 InterpolatedPosition(Vec3 previous, Vec3 current, float alpha);

private:
    struct Item {
        const SpriteRenderer* sprite;
        Vec3 position;
    };
    void DrawBackdrop(const Backdrop& backdrop, const Camera& camera);
    void Collect(const World& world, const Camera& camera);
    void Draw(const World& world, const Camera& camera, const Item& item);

    RenderBackend& backend_;
    SpriteTextures textures_;
    std::vector<Item> items_;
    std::vector<TextureId> tileTextures_;
    int drawn_ = 0;
};

}  // namespace engine
