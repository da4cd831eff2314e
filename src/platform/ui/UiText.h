#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Text in its object's rect: aligned, wrapped at word breaks within the rect's width, with "\n"
// line breaks and, when richText is set, "<b>" bold markup. Labels do not take the pointer by
// default, so a text over a button or the board lets the press through to what is below.
class UiText : public Graphic {
public:
    // Height of a line as a multiple of the font size (the UI font's own line skip).
    static constexpr float kLineHeight = 1.2f;

    UiText() { raycastTarget = false; }

    std::string text;
    float fontSize = 36;  // reference units
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wordWrap = true;
    bool richText = true;
    float lineSpacing = 1;
    // Drawn smaller when the text does not fit the rect, so a long translation still fits its
    // button. With wordWrap off the label stays on one line, shrunk to the rect's width. With
    // wordWrap on it stays on its own lines when a little smaller (85% of the size) is enough,
    // and otherwise is drawn as large as fits, on as many lines as the rect's height holds, so
    // a long label keeps about its neighbours' size. No word is ever broken.
    bool shrinkToFit = false;

    std::vector<TextRun> Runs() const;
    // The lines as drawn in a rect of the given size in pixels.
    std::vector<TextLine> Lines(RenderBackend& renderer, Vec2 rectPx, float scale) const;
    // The font size drawn in a rect of the given size in pixels (fontSize unless shrinkToFit).
    float FittedFontSize(RenderBackend& renderer, Vec2 rectPx, float scale) const;

protected:
    void DrawShape(RenderBackend& renderer, const RectF& rect, float scale,
                   Color color) const override;
};

}  // namespace engine::ui
