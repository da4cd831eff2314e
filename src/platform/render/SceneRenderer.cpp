#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Animator.h"
#include "platform/core/Backdrop.h"
#include "platform/core/Camera.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/World.h"

namespace engine {
namespace {
// Board elements move at most one cell per step; anything further in one step was placed, not
// moved (a teleport, a respawn), and sliding it across the board would show a false path.
constexpr float kTeleportDistance = 1.5f;
// Half the diagonal of a unit square: the reach of a sprite turned by any angle.
constexpr float kHalfDiagonal = 0.7072f;
// Backdrop tiles narrower than this many pixels are drawn as one plain colour: their detail
// would not show, and a far view would otherwise draw tens of thousands of them.
constexpr float kMinBackdropTilePixels = 6;

float Extent(const SpriteRenderer& s) {
    const Vec3& scale = s.gameObject().scale();
    return s.size * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

const Camera* MainCamera(const World& world) {
    const Object* o = world.FindWithTag("MainCamera");
    return o ? o->GetComponent<Camera>() : nullptr;
}
}  // namespace

SceneRenderer::SceneRenderer(RenderBackend& backend, SpriteProvider provider)
    : backend_(backend), textures_(backend, std::move(provider)) {}

Vec3 SceneRenderer::InterpolatedPosition(Vec3 previous, Vec3 current, float alpha) {
    const Vec3 d = current - previous;
    if (d.x * d.x + d.y * d.y > kTeleportDistance * kTeleportDistance) return current;
    const float a = std::clamp(alpha, 0.f, 1.f);
    return previous + d * a;
}

void SceneRenderer::Render(const World& world) {
    drawn_ = 0;
    Camera::SetViewport(backend_.Width(), backend_.Height());
    const Camera* camera = MainCamera(world);
    backend_.Clear(camera ? camera->background : Color{0, 0, 0, 1});
    if (!camera) return;
    if (const Backdrop* backdrop = world.FindObjectOfType<Backdrop>())
        DrawBackdrop(*backdrop, *camera);
    Collect(world, *camera);
    for (const Item& item : items_) Draw(world, *camera, item);
}

void SceneRenderer::DrawBackdrop(const Backdrop& backdrop, const Camera& camera) {
    if (!backdrop.enabled() || backdrop.tiles.empty()) return;
    const float ppu = camera.PixelsPerUnit();
    const Vec3 eye = camera.position();
    const float halfHeight = camera.orthographicSize;
    const float halfWidth =
        halfHeight * float(Camera::ViewportWidth()) / float(Camera::ViewportHeight());
    // The cells whose squares reach into the view.
    const int x0 = int(std::floor(eye.x - halfWidth + 0.5f));
    const int x1 = int(std::floor(eye.x + halfWidth + 0.5f));
    const int y0 = int(std::floor(eye.y - halfHeight + 0.5f));
    const int y1 = int(std::floor(eye.y + halfHeight + 0.5f));
    auto cellRect = [&](int x, int y) {
        const Vec2 centre = camera.WorldToScreenPoint({float(x), float(y)});
        const float half = ppu * 0.5f;
        const float left = std::round(centre.x - half), right = std::round(centre.x + half);
        const float top = std::round(centre.y - half), bottom = std::round(centre.y + half);
        return RectF{left, top, right - left, bottom - top};
    };
    if (ppu < kMinBackdropTilePixels) {
        // One rectangle per row of cells outside the hole, at most three per row.
        for (int y = y0; y <= y1; ++y) {
            const bool rowInHole = y >= backdrop.holeMinY && y <= backdrop.holeMaxY &&
                                   backdrop.holeMinX <= backdrop.holeMaxX;
            auto fill = [&](int from, int to) {
                if (from > to) return;
                const RectF a = cellRect(from, y), b = cellRect(to, y);
                backend_.FillRect({a.x, a.y, b.x + b.w - a.x, a.h}, backdrop.farColor);
            };
            if (!rowInHole) {
                fill(x0, x1);
            } else {
                fill(x0, std::min(x1, backdrop.holeMinX - 1));
                fill(std::max(x0, backdrop.holeMaxX + 1), x1);
            }
        }
        return;
    }
    tileTextures_.clear();
    for (const Name& tile : backdrop.tiles) tileTextures_.push_back(textures_.First(tile));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (backdrop.InHole(x, y)) continue;
            const TextureId texture = tileTextures_[backdrop.TileIndex(x, y)];
            if (!texture) continue;
            const float shade = backdrop.ShadeAt(x, y);
            backend_.DrawTexture(texture, cellRect(x, y), 0, false, {shade, shade, shade, 1});
        }
}

void SceneRenderer::Collect(const World& world, const Camera& camera) {
    items_.clear();
    const float alpha = world.InterpolationAlpha();
    const Vec3 eye = camera.position();
    const float halfHeight = camera.orthographicSize;
    const float halfWidth =
        halfHeight * float(Camera::ViewportWidth()) / float(Camera::ViewportHeight());
    for (const SpriteRenderer* s : world.FindObjectsOfType<SpriteRenderer>()) {
        if (!s->enabled()) continue;
        const Object& o = s->gameObject();
        const Vec3 p = InterpolatedPosition(o.previousPosition(), o.position(), alpha);
        const float reach = Extent(*s) * kHalfDiagonal;
        if (std::fabs(p.x - eye.x) > halfWidth + reach ||
            std::fabs(p.y - eye.y) > halfHeight + reach)
            continue;
        items_.push_back({s, p});
    }
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.sprite->sortingOrder != b.sprite->sortingOrder)
            return a.sprite->sortingOrder < b.sprite->sortingOrder;
        return a.sprite->gameObject().id() < b.sprite->gameObject().id();
    });
}

void SceneRenderer::Draw(const World& world, const Camera& camera, const Item& item) {
    const SpriteRenderer& s = *item.sprite;
    const Object& o = s.gameObject();
    // Without an animator, animations play on the scene clock, so a pause freezes them too.
    TextureId texture = 0;
    const Animator* animator = o.GetComponent<Animator>();
    const std::string* state = animator ? &animator->CurrentSprite() : nullptr;
    if (state && !state->empty())
        texture = textures_.At(*state, animator->StateTime());
    else
        texture = textures_.At(s.sprite, float(world.time()));
    if (!texture) return;

    const float ppu = camera.PixelsPerUnit();
    const Vec2 centre = camera.WorldToScreenPoint(item.position.xy());
    const float halfW = s.size * std::fabs(o.scale().x) * ppu * 0.5f;
    const float halfH = s.size * std::fabs(o.scale().y) * ppu * 0.5f;
    // Edges on whole pixels, so neighbouring cells meet without seams or overlaps.
    const float left = std::round(centre.x - halfW), right = std::round(centre.x + halfW);
    const float top = std::round(centre.y - halfH), bottom = std::round(centre.y + halfH);
    const bool flip = s.flipX != (o.scale().x < 0);
    backend_.DrawTexture(texture, {left, top, right - left, bottom - top}, o.rotation(), flip,
                         s.color);
    ++drawn_;
}

}  // namespace engine
