/*
 * Scans the text once from left to right, collecting characters in a pending string that is
 * flushed into a run at each recognised tag and at the end.
 */
#include "platform/ui/TextMarkup.h"

namespace engine::ui {
namespace {

constexpr std::string_view kOpenBold = "<b>";
constexpr std::string_view kCloseBold = "</b>";

// Merging with the last run makes "a<b></b>b" a single run "ab", because the empty bold stretch
// adds nothing in between.
void Flush(std::vector<TextRun>& runs, std::string& pending, bool bold) {
    if (pending.empty()) return;
    if (!runs.empty() && runs.back().bold == bold)
        runs.back().text += pending;
    else
        runs.push_back({pending, bold});
    pending.clear();
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    std::string pending;
    int depth = 0;
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kOpenBold)) {
            // Flushed before the depth changes, as the pending text belongs to the face in force
            // before the tag.
            Flush(runs, pending, depth > 0);
            ++depth;
            i += kOpenBold.size();
        } else if (depth > 0 && rest.starts_with(kCloseBold)) {
            Flush(runs, pending, true);
            --depth;
            i += kCloseBold.size();
        } else {
            pending += text[i++];
        }
    }
    Flush(runs, pending, depth > 0);
    return runs;
}

}  // namespace engine::ui
