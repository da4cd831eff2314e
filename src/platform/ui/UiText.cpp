#include "platform/ui/UiText.h"

#include <algorithm>

namespace engine::ui {

std::vector<TextRun> UiText::Runs() const {
    if (!richText) return {{text, false}};
    return ParseMarkup(text);
}

namespace {
std::vector<TextLine> LayOut(const std::vector<TextRun>& runs, RenderBackend& renderer,
                             float widthPx, bool wordWrap, float sizePx) {
    // Captures by reference, which works because LayoutText uses the function only during the
    // call.
    const MeasureFunction measure = [&](const std::string& piece, bool bold) {
        return renderer.MeasureText(piece, sizePx, bold);
    };
    return LayoutText(runs, widthPx, wordWrap, measure);
}

float WidestLine(const std::vector<TextLine>& lines) {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

// The widest word of the runs, each word measured in its run's face.
float WidestWord(const std::vector<TextRun>& runs, RenderBackend& renderer, float sizePx) {
    float widest = 0;
    for (const TextRun& run : runs) {
        size_t start = 0;
        while (start < run.text.size()) {
            size_t end = run.text.find_first_of(" \n", start);
            if (end == std::string::npos) end = run.text.size();
            if (end > start)
                widest = std::max(widest, renderer.MeasureText(run.text.substr(start, end - start),
                                                               sizePx, run.bold));
            start = end + 1;
        }
    }
    return widest;
}

// Each try at fitting wrapped lines into the height is this much smaller than the one before,
// down to kSmallestShare of the set size.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.3f;
// Down to this share of the set size a label stays on its own lines rather than wrap.
constexpr float kOneLineShare = 0.85f;
}  // namespace

std::vector<TextLine> UiText::Lines(RenderBackend& renderer, Vec2 rectPx, float scale) const {
    return LayOut(Runs(), renderer, rectPx.x, wordWrap,
                  FittedFontSize(renderer, rectPx, scale) * scale);
}

float UiText::FittedFontSize(RenderBackend& renderer, Vec2 rectPx, float scale) const {
    if (!shrinkToFit || rectPx.x <= 0 || scale <= 0) return fontSize;
    const std::vector<TextRun> runs = Runs();
    if (!wordWrap) {
        const float widest = WidestLine(LayOut(runs, renderer, rectPx.x, false, fontSize * scale));
        // Text width grows with the font size, so one step brings the widest line inside.
        return widest > rectPx.x ? fontSize * rectPx.x / widest : fontSize;
    }
    // A size worked out in proportion can still come out a pixel too wide, as the font is drawn
    // at whole pixel sizes: each is checked and stepped down until it truly fits.
    const auto shrunk = [&](float size, const auto& widthAt) {
        const float width = widthAt(size);
        if (width > rectPx.x) size *= rectPx.x / width;
        while (size > fontSize * kSmallestShare && widthAt(size) > rectPx.x) size *= kShrinkStep;
        return size;
    };
    // No word broken between characters: the widest word sets the largest size.
    float size = shrunk(fontSize, [&](float s) { return WidestWord(runs, renderer, s * scale); });
    if (rectPx.y <= 0) return size;
    const float lineHeight = scale * kLineHeight * lineSpacing;
    while (size > fontSize * kSmallestShare) {
        const float lines = float(LayOut(runs, renderer, rectPx.x, true, size * scale).size());
        if (lines * size * lineHeight <= rectPx.y) break;
        size *= kShrinkStep;
    }
    // A label that only just misses one line reads better on it, a little smaller, than on
    // more lines (its neighbours are most likely on one line too).
    const float lines = float(LayOut(runs, renderer, rectPx.x, false, fontSize * scale).size());
    const float oneLine = shrunk(fontSize, [&](float s) {
        return WidestLine(LayOut(runs, renderer, rectPx.x, false, s * scale));
    });
    if ((oneLine > size || oneLine >= fontSize * kOneLineShare) &&
        lines * oneLine * lineHeight <= rectPx.y)
        size = oneLine;
    return size;
}

void UiText::DrawShape(RenderBackend& renderer, const RectF& rect, float scale, Color color) const {
    if (text.empty()) return;
    const float sizePx = FittedFontSize(renderer, {rect.w, rect.h}, scale) * scale;
    const float lineHeight = sizePx * kLineHeight * lineSpacing;
    const std::vector<TextLine> lines = LayOut(Runs(), renderer, rect.w, wordWrap, sizePx);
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
