#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// A stretch of text drawn in one face.
struct TextRun {
    std::string text;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Splits text with "<b>".."</b>" into runs. Bold tags nest; a "<b>" left open runs to the end;
// any other tag, and a "</b>" with nothing open, is shown as it is written. Neighbouring runs
// of the same face are merged and empty ones dropped.
std::vector<TextRun> ParseMarkup(std::string_view text);

}  // namespace engine::ui
