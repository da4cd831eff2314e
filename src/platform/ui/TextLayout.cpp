/*
 * Lays styled text out in two steps: the runs are cut into words, stretches of space and line
 * breaks, and a builder then puts these tokens one by one on the last of its lines. Spaces are
 * held back until a word follows, so they can be dropped where a line wraps or ends. All widths
 * come from the caller's measure function, and a line's width is the sum of the pieces measured
 * for it.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace engine::ui {
namespace {

enum class TokenKind { Word, Space, Break };

// A word may span runs ("<b>Bold</b>er" is one word in two faces), so it holds several runs.
struct Token {
    TokenKind kind;
    std::vector<TextRun> pieces;
};

void AppendTo(Token& token, char ch, bool bold) {
    if (token.pieces.empty() || token.pieces.back().bold != bold)
        token.pieces.push_back({std::string(1, ch), bold});
    else
        token.pieces.back().text += ch;
}

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        for (char ch : run.text) {
            // Dropped so that "\r\n" gives one break.
            if (ch == '\r') continue;
            if (ch == '\n') {
                // Each "\n" gets a token of its own, so two in a row leave an empty line between
                // them.
                tokens.push_back({TokenKind::Break, {}});
                continue;
            }
            const TokenKind kind = (ch == ' ' || ch == '\t') ? TokenKind::Space : TokenKind::Word;
            // A token goes on across runs while the kind stays the same; a change of face only
            // starts a new piece inside it.
            if (tokens.empty() || tokens.back().kind != kind) tokens.push_back({kind, {}});
            AppendTo(tokens.back(), kind == TokenKind::Space ? ' ' : ch, run.bold);
        }
    }
    return tokens;
}

class LineBuilder {
public:
    // Starts with one empty line, so lines_.back() is valid at once and empty text still yields a
    // line. The measure function is held by reference and must outlive the builder.
    LineBuilder(float maxWidth, bool wrap, const MeasureFunction& measure)
        : maxWidth_(maxWidth), wrap_(wrap), measure_(measure), lines_(1) {}

    void Break() {
        lines_.emplace_back();
        spaces_.clear();
    }
    void Space(const Token& token) {
        spaces_.insert(spaces_.end(), token.pieces.begin(), token.pieces.end());
    }
    void Word(const Token& token) {
        const float spaceWidth = Width(spaces_);
        const float wordWidth = Width(token.pieces);
        const bool lineHasText = !lines_.back().segments.empty();
        // With maxWidth_ 100, a line at 60 and a space of 5, a word of 35 just fits (100) and one
        // of 40 wraps (105). An empty line never wraps, since that would only leave a blank line
        // above the word.
        if (wrap_ && lineHasText && x() + spaceWidth + wordWidth > maxWidth_) {
            Break();
        } else {
            for (const TextRun& piece : spaces_) Place(piece.text, piece.bold);
        }
        spaces_.clear();
        // Checked again after a possible wrap: on a fresh line only a word wider than maxWidth_
        // still fails to fit.
        if (wrap_ && x() + wordWidth > maxWidth_) {
            for (const TextRun& piece : token.pieces) PlaceBrokenUp(piece);
        } else {
            for (const TextRun& piece : token.pieces) Place(piece.text, piece.bold);
        }
    }
    // Moves the lines out, so this has to be the last call on the builder.
    std::vector<TextLine> Take() { return std::move(lines_); }

private:
    float x() const { return lines_.back().width; }
    float Width(const std::vector<TextRun>& pieces) const {
        float width = 0;
        for (const TextRun& piece : pieces) width += measure_(piece.text, piece.bold);
        return width;
    }
    void Place(const std::string& text, bool bold) {
        if (text.empty()) return;
        TextLine& line = lines_.back();
        const float width = measure_(text, bold);
        if (!line.segments.empty() && line.segments.back().bold == bold) {
            line.segments.back().text += text;
            line.segments.back().width += width;
        } else {
            // line.width is still the width before this piece, which is where the segment starts.
            line.segments.push_back({text, bold, line.width, width});
        }
        line.width += width;
    }
    // Fills lines character by character; every line takes at least one character.
    void PlaceBrokenUp(const TextRun& piece) {
        std::string chunk;
        for (size_t pos = 0; pos < piece.text.size();) {
            // At least one byte, so that the loop moves on even if the length comes back as zero.
            const size_t length = std::max<size_t>(1, utf8::CharLength(piece.text, pos));
            std::string candidate = chunk + piece.text.substr(pos, length);
            const bool lineHasRoom = x() + measure_(candidate, piece.bold) <= maxWidth_;
            // Breaks only when the line or the chunk already holds something; otherwise a
            // character wider than maxWidth_ would break lines forever. The continue tries the
            // same character again on the new line. With characters 10 wide and maxWidth_ 25,
            // "abcde" becomes "ab", "cd", "e".
            if (!lineHasRoom && (x() > 0 || !chunk.empty())) {
                Place(chunk, piece.bold);
                chunk.clear();
                Break();
                continue;
            }
            chunk = std::move(candidate);
            pos += length;
        }
        Place(chunk, piece.bold);
    }

    float maxWidth_;
    bool wrap_;
    const MeasureFunction& measure_;
    std::vector<TextLine> lines_;
    std::vector<TextRun> spaces_;  // waiting for the next word on the line
};

}  // namespace

std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, float maxWidth, bool wrap,
                                 const MeasureFunction& measure) {
    LineBuilder builder(maxWidth, wrap, measure);
    for (const Token& token : Tokenize(runs)) {
        switch (token.kind) {
            case TokenKind::Break:
                builder.Break();
                break;
            case TokenKind::Space:
                builder.Space(token);
                break;
            case TokenKind::Word:
                builder.Word(token);
                break;
        }
    }
    return builder.Take();
}

}  // namespace engine::ui
