#include "platform/ui/UiText.h"

namespace engine::ui {

std::vector<TextRun> UiText::Runs() const {
    if (!richText) return {{text, false}};
    return ParseMarkup(text);
}

std::vector<TextLine> UiText::Lines(RenderBackend& renderer, float widthPx, float scale) const {
    const float sizePx = fontSize * scale;
    const MeasureFunction measure = [&](const std::string& piece, bool bold) {
        return renderer.MeasureText(piece, sizePx, bold);
    };
    return LayoutText(Runs(), widthPx, wordWrap, measure);
}

void UiText::DrawShape(RenderBackend& renderer, const RectF& rect, float scale, Color color) const {
    if (text.empty()) return;
    const float sizePx = fontSize * scale;
    const float lineHeight = sizePx * kLineHeight * lineSpacing;
    const std::vector<TextLine> lines = Lines(renderer, rect.w, scale);
    const float blockHeight = lineHeight * float(lines.size());
    float y = rect.y;
    if (vertical == VerticalAlign::Middle) y += (rect.h - blockHeight) / 2;
    if (vertical == VerticalAlign::Bottom) y += rect.h - blockHeight;
    for (const TextLine& line : lines) {
        float x = rect.x;
        if (horizontal == HorizontalAlign::Center) x += (rect.w - line.width) / 2;
        if (horizontal == HorizontalAlign::Right) x += rect.w - line.width;
        for (const TextSegment& segment : line.segments)
            renderer.DrawText(segment.text, x + segment.x, y, sizePx, segment.bold, color);
        y += lineHeight;
    }
}

}  // namespace engine::ui
