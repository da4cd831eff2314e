#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/TextMarkup.h"

namespace engine::ui {

// A piece of a line in one face, `x` pixels from the line's start.
struct TextSegment {
    std::string text;
    bool bold = false;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0;
};

// Width in pixels of a text in the regular or the bold face.
using MeasureFunction = std::function<float(const std::string& text, bool bold)>;

// Lays runs out in lines: a new line at each "\n" and, when wrap is set, before a word that
// would pass maxWidth. A word wider than a whole line is broken between characters. Spaces
// where a line wraps, and at the end of a line, take no room (so centred text stays centred).
std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, float maxWidth, bool wrap,
                                 const MeasureFunction& measure);

}  // namespace engine::ui
