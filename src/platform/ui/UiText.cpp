/*
 * Turns a label's text into runs, lays them out with the renderer's font widths and draws the
 * lines by their alignment. Lines and DrawShape both find the fitted size first and lay out at
 * that size, so the two must change together for the reported lines to match the drawn ones.
 * fontSize is in reference units and becomes pixels through scale; widths are in pixels
 * throughout.
 */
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
}  // namespace

std::vector<TextLine> UiText::Lines(RenderBackend& renderer, float widthPx, float scale) const {
    return LayOut(Runs(), renderer, widthPx, wordWrap,
                  FittedFontSize(renderer, widthPx, scale) * scale);
}

float UiText::FittedFontSize(RenderBackend& renderer, float widthPx, float scale) const {
    // A width of zero or less would scale the font to nothing or below.
    if (!shrinkToFit || widthPx <= 0) return fontSize;
    // Laid out at full size first: with fontSize 40, a rect 300 wide and a widest line of 400, the
    // result is 40 * 300 / 400 = 30.
    const float widest = WidestLine(LayOut(Runs(), renderer, widthPx, wordWrap, fontSize * scale));
    // Text width grows with the font size, so one step brings the widest line inside.
    return widest > widthPx ? fontSize * widthPx / widest : fontSize;
}

void UiText::DrawShape(RenderBackend& renderer, const RectF& rect, float scale, Color color) const {
    if (text.empty()) return;
    const float sizePx = FittedFontSize(renderer, rect.w, scale) * scale;
    const float lineHeight = sizePx * kLineHeight * lineSpacing;
    const std::vector<TextLine> lines = LayOut(Runs(), renderer, rect.w, wordWrap, sizePx);
    const float blockHeight = lineHeight * float(lines.size());
    float y = rect.y;
    // A block of 60 in a rect of 100 starts 20 down; one of 120 starts 10 above the rect and
    // sticks out equally at both ends.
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
