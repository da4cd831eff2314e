#include "platform/ui/ScrollHints.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiImage.h"

namespace engine::ui {
namespace {

// Bands of the fade: enough that no step shows at 4K.
constexpr int kFadeBands = 16;
// The fade's opacity at the very edge.
constexpr float kFadeEdgeAlpha = 0.92f;
const Color kDefaultBackground = Color::FromBytes(24, 18, 14);

// A fade from the edge at `edgeY` towards the middle (dir +1: downwards, -1: upwards).
void Fade(RenderBackend& renderer, const RectF& rect, float edgeY, float height, int dir,
          Color background) {
    const float band = height / kFadeBands;
    for (int i = 0; i < kFadeBands; ++i) {
        Color c = background;
        c.a *= kFadeEdgeAlpha * (1 - float(i) / kFadeBands);
        const float y = dir > 0 ? edgeY + i * band : edgeY - (i + 1) * band;
        renderer.FillRect({rect.x, y, rect.w, band + 0.5f}, c);
    }
}

// A flat triangle centred at x whose point lies at tipY and which opens towards dir.
void Arrow(RenderBackend& renderer, float x, float tipY, float width, int dir, Color color) {
    const int rows = std::max(1, int(std::lround(width / 2)));
    for (int i = 0; i < rows; ++i) {
        const float half = width / 2 * float(i + 1) / float(rows);
        const float y = tipY + float(dir * i) - (dir < 0 ? 1.f : 0.f);
        renderer.FillRect({x - half, y, 2 * half, 1}, color);
    }
}

}  // namespace

void ScrollHints::DrawShape(RenderBackend& renderer, const RectF& rect, float scale,
                            Color color) const {
    const Object* parent = gameObject().parent();
    const ScrollList* list = parent ? parent->GetComponent<ScrollList>() : nullptr;
    if (!list) return;
    const float max = list->MaxScrollOffset();
    if (max <= 0) return;
    const float offset = list->ScrollOffset();
    const auto* image = parent->GetComponent<UiImage>();
    const Color background = image && image->enabled() ? image->color : kDefaultBackground;
    const float fade = std::min(kFadeHeight * scale, rect.h / 3);
    const float arrow = kArrowWidth * scale;
    // The arrow's point sits a little in from the edge, its base towards the middle.
    const float inset = 6 * scale;
    if (offset > 0.5f) {
        Fade(renderer, rect, rect.y, fade, 1, background);
        Arrow(renderer, rect.x + rect.w / 2, rect.y + inset, arrow, 1, color);
    }
    if (offset < max - 0.5f) {
        Fade(renderer, rect, rect.y + rect.h, fade, -1, background);
        Arrow(renderer, rect.x + rect.w / 2, rect.y + rect.h - inset, arrow, -1, color);
    }
    // The thumb's share of the bar is the share of the content in view.
    const float viewShare = rect.h / (rect.h + max * scale);
    const float thumb = std::max(rect.h * viewShare, kBarWidth * scale * 2);
    const float thumbY = rect.y + (rect.h - thumb) * (offset / max);
    const float bar = kBarWidth * scale;
    Color track = color;
    track.a *= 0.25f;
    renderer.FillRect({rect.x + rect.w - bar, rect.y, bar, rect.h}, track);
    renderer.FillRect({rect.x + rect.w - bar, thumbY, bar, thumb}, color);
}

}  // namespace engine::ui
