#pragma once
#include <functional>

#include "platform/core/Object.h"
#include "platform/core/RenderBackend.h"
#include "platform/core/Vec.h"
#include "platform/ui/PointerHandler.h"

namespace engine::ui {

// Walks of a canvas tree. Only active objects with a RectTransform take part, with their
// subtrees; later siblings and children lie over earlier siblings and their parent. A scroll
// list's children exist only inside its rect.
namespace tree {

// The topmost raycast target under a window point (an enabled Graphic with raycastTarget, or an
// enabled widget), or null.
Object* Raycast(Object& root, Vec2 point);

// The first enabled widget at or above `from` (up to root) that satisfies the test.
PointerHandler* FindHandler(Object* from, const Object& root,
                            const std::function<bool(const PointerHandler&)>& test);

// For a press that found no widget: the widget nearest to the point among those in `within`'s
// subtree whose rect, grown about its centre to at least minSize by minSize window pixels,
// holds the point; null when there is none. So a small control still takes a finger that lands
// just beside it.
PointerHandler* FindNearbyHandler(Object& root, const Object& within, float minSize, Vec2 point,
                                  const std::function<bool(const PointerHandler&)>& test);

// Draws the tree: parents before children, siblings in order, each widget's look tinting its
// whole subtree, scroll lists clipping theirs.
void Paint(Object& root, RenderBackend& renderer);

}  // namespace tree
}  // namespace engine::ui
