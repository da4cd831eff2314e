/*
 * Finds what lies under a point and draws the canvas tree, by recursive walks that begin with the
 * window as the parent rect. Each step places an object in its parent's rect and hands the result
 * down, with a clip that narrows at scroll lists. An object that cannot be placed ends the walk
 * for its whole subtree. Painting takes the parent first and its children in order, while Raycast
 * takes the children last to first and then the parent, so its first hit is what was painted last.
 * FindHandler climbs parents instead and needs no rects.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"

namespace engine::ui::tree {
namespace {

// Null tells the walks to skip the object together with its children, since a child's rect can
// only be worked out from its parent's.
const RectTransform* Placement(const Object& object) {
    if (!object.activeSelf() || object.IsDestroyed()) return nullptr;
    const auto* rt = object.GetComponent<RectTransform>();
    return rt && rt->enabled() ? rt : nullptr;
}

bool ClipsChildren(const Object& object) {
    const auto* list = object.GetComponent<ScrollList>();
    return list && list->enabled();
}

bool IsRaycastTarget(const Object& object) {
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
            if (graphic->raycastTarget) return true;
        if (dynamic_cast<const PointerHandler*>(component.get())) return true;
    }
    return false;
}

// Tints multiply down the tree, so a widget inside another one carries both looks.
Color LookOf(const Object& object, Color tint) {
    for (const auto& component : object.components())
        if (const auto* handler = dynamic_cast<const PointerHandler*>(component.get()))
            if (handler->enabled()) tint = Multiply(tint, handler->Tint());
    return tint;
}

Object* RaycastNode(Object& object, const RectF& parentRect, const RectF& clip, float scale,
                    Vec2 point) {
    const RectTransform* rt = Placement(object);
    if (!rt) return nullptr;
    const RectF rect = rt->PlaceIn(parentRect, scale);
    // The narrowed clip is for the children only; the list itself is tested against the clip it
    // was given.
    const RectF childClip = ClipsChildren(object) ? Intersect(clip, rect) : clip;
    const auto& children = object.children();
    // Children are tried even when the point is outside this rect, because a child may reach
    // beyond its parent and only a scroll list cuts it off.
    for (size_t i = children.size(); i-- > 0;)
        if (Object* hit = RaycastNode(*children[i], rect, childClip, scale, point)) return hit;
    if (clip.Contains(point.x, point.y) && rect.Contains(point.x, point.y) &&
        IsRaycastTarget(object))
        return &object;
    return nullptr;
}

// Each axis grows by itself and keeps its centre: with minSize 44, x 100 and w 20 become x 88 and
// w 44, while a height of 60 stays.
RectF GrownTo(const RectF& rect, float minSize) {
    RectF out = rect;
    if (out.w < minSize) {
        out.x -= (minSize - out.w) / 2;
        out.w = minSize;
    }
    if (out.h < minSize) {
        out.y -= (minSize - out.h) / 2;
        out.h = minSize;
    }
    return out;
}

// How far the point lies outside the rect (0 inside it).
float DistanceOutside(const RectF& rect, Vec2 point) {
    // At most one of the outer terms is positive: for x 10, w 20 and a point at 35 they are -25
    // and 5, so dx is 5.
    const float dx = std::max({rect.x - point.x, 0.f, point.x - (rect.x + rect.w)});
    const float dy = std::max({rect.y - point.y, 0.f, point.y - (rect.y + rect.h)});
    return std::hypot(dx, dy);
}

// State of one search, filled in by Node as it descends. It holds references to the caller's
// object and test, so it must not outlive the call.
struct NearbySearch {
    const Object& within;
    float minSize;
    Vec2 point;
    const std::function<bool(const PointerHandler&)>& test;
    PointerHandler* best = nullptr;
    float bestDistance = 0;

    void Node(Object& object, const RectF& parentRect, const RectF& clip, float scale,
              bool inside) {
        const RectTransform* rt = Placement(object);
        if (!rt) return;
        const RectF rect = rt->PlaceIn(parentRect, scale);
        // The walk starts at the root because rects depend on all the ancestors; candidates count
        // only from `within` downwards.
        inside = inside || &object == &within;
        if (inside && clip.Contains(point.x, point.y) &&
            GrownTo(rect, minSize).Contains(point.x, point.y)) {
            for (const auto& component : object.components()) {
                auto* handler = dynamic_cast<PointerHandler*>(component.get());
                if (!handler || !handler->enabled() || !test(*handler)) continue;
                // Later widgets lie over earlier ones, so they win a tie.
                const float distance = DistanceOutside(rect, point);
                if (!best || distance <= bestDistance) {
                    best = handler;
                    bestDistance = distance;
                }
                // Only the first handler of an object that passes the test counts, as in
                // FindHandler.
                break;
            }
        }
        const RectF childClip = ClipsChildren(object) ? Intersect(clip, rect) : clip;
        for (Object* child : object.children()) Node(*child, rect, childClip, scale, inside);
    }
};

struct Painter {
    RenderBackend& renderer;
    RectF window;
    float scale;

    void Node(Object& object, const RectF& parentRect, Color tint,
              const std::optional<RectF>& clip) {
        const RectTransform* rt = Placement(object);
        if (!rt) return;
        const RectF rect = rt->PlaceIn(parentRect, scale);
        // Taken before drawing, so a widget's look also colours the graphics on its own object.
        tint = LookOf(object, tint);
        for (size_t i = 0; i < object.components().size(); ++i) {
            const auto* graphic = dynamic_cast<const Graphic*>(object.components()[i].get());
            if (graphic && graphic->enabled()) graphic->Draw(renderer, rect, scale, tint);
        }
        if (!ClipsChildren(object)) {
            Children(object, rect, tint, clip);
            return;
        }
        // No clip yet means the window is the limit. For a nested list the outer clip is cut
        // further, so the inner one never shows beyond the outer.
        const RectF inner = Intersect(clip ? *clip : window, rect);
        // An empty rect would clear the clip instead, so nothing of the list can be seen.
        if (IsEmpty(inner)) return;
        renderer.SetClip(inner);
        Children(object, rect, tint, inner);
        // Puts back what was set on entry; otherwise the siblings painted next would be cut to
        // this list's rect.
        if (clip)
            renderer.SetClip(*clip);
        else
            renderer.ClearClip();
    }

    void Children(Object& object, const RectF& rect, Color tint, const std::optional<RectF>& clip) {
        for (Object* child : object.children()) Node(*child, rect, tint, clip);
    }
};

}  // namespace

Object* Raycast(Object& root, Vec2 point) {
    const RectF window = Canvas::WindowRect();
    return RaycastNode(root, window, window, Canvas::WindowScale(), point);
}

// A null `from` gives null. The root's own components are still tested before the climb stops
// there.
PointerHandler* FindHandler(Object* from, const Object& root,
                            const std::function<bool(const PointerHandler&)>& test) {
    for (Object* object = from; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->enabled() && test(*handler)) return handler;
        }
        if (object == &root) break;
    }
    return nullptr;
}

PointerHandler* FindNearbyHandler(Object& root, const Object& within, float minSize, Vec2 point,
                                  const std::function<bool(const PointerHandler&)>& test) {
    const RectF window = Canvas::WindowRect();
    NearbySearch search{within, minSize, point, test};
    search.Node(root, window, window, Canvas::WindowScale(), false);
    return search.best;
}

// Starts with no clip set, which is also the state each outermost list restores when its children
// are done.
void Paint(Object& root, RenderBackend& renderer) {
    const RectF window = Canvas::WindowRect();
    Painter{renderer, window, Canvas::WindowScale()}.Node(root, window, Color{}, std::nullopt);
}

}  // namespace engine::ui::tree
