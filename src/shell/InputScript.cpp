/*
 * Turns a text script of timed player actions into events and plays them back into the game, one
 * simulation step at a time. ParseInputScript checks the whole text first and returns the events
 * sorted by step, so a bad line stops a run before anything is played. InputPlayer then walks that
 * list once, and BeforeStep must be called ahead of each world step with the step number rising by
 * one. Directions go straight to the Player object, while taps and the other keys go through the
 * engine's shared input state.
 */
#include "shell/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "board/Player.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"

namespace shell {
namespace {
// Longer than any replay needs (about 70 hours of play), small enough to stay exact in a long.
constexpr long kMaxStep = 10'000'000;
// Taps land on the board; anything further out is a typo.
constexpr float kMaxCoordinate = 100000;

// The keys an input file may hold besides the directions: the whole-board view and the bomb.
std::optional<engine::Key> KeyNamed(const std::string& word) {
    if (word == "view") return engine::Key::WholeBoard;
    if (word == "bomb") return engine::Key::Bomb;
    // Both the parser and Apply rely on this lookup, so a word added above is accepted and played
    // alike; the parser's error text lists the words by hand.
    return std::nullopt;
}
}  // namespace

// Reads the seed from the first line only: "# seed 42" gives 42. The words must be separated, so
// "#seed 42" does not match and gives the default 1.
unsigned long long RecordedSeed(const std::string& script) {
    std::istringstream in(script);
    std::string first, hash, word;
    unsigned long long seed = 1;
    std::getline(in, first);
    std::istringstream line(first);
    // A failed numeric read overwrites seed, with 0 for text that is no number, so the default has
    // to be put back here.
    if (!(line >> hash >> word && hash == "#" && word == "seed" && line >> seed)) seed = 1;
    return seed;
}

// Stops at the first problem, with error set to file, line, column and reason. A text with no
// actions is valid and gives an empty list, which is different from nullopt.
std::optional<std::vector<InputEvent>> ParseInputScript(const std::string& text,
                                                        const std::string& fileName,
                                                        std::string& error) {
    std::vector<InputEvent> events;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Columns count bytes from 1, which is why callers pass an index plus one or a stored word
    // column.
    auto fail = [&](size_t column, const std::string& message) {
        error =
            fileName + ":" + std::to_string(lineNo) + ":" + std::to_string(column) + ": " + message;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // getline leaves the carriage return of a CRLF line in place, and the byte check below
        // would refuse it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t hash = line.find('#');
        // Without a '#', hash is npos and the whole line is checked. Bytes after a '#' are not
        // checked, so comments may hold letters outside ASCII.
        for (size_t i = 0; i < line.size() && i < hash; ++i) {
            const unsigned char ch = static_cast<unsigned char>(line[i]);
            if ((ch < 0x20 && ch != '\t') || ch >= 0x7f) return fail(i + 1, "unexpected byte");
        }
        if (hash != std::string::npos) line.resize(hash);
        std::vector<std::pair<std::string, size_t>> words;
        for (size_t i = 0; i < line.size();) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i >= line.size()) break;
            const size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            // The start column is kept with each word so that a later error can point at the word
            // itself.
            words.push_back({line.substr(start, i - start), start + 1});
        }
        if (words.empty()) continue;
        InputEvent e;
        const auto& stepWord = words[0].first;
        auto [ptr, ec] =
            std::from_chars(stepWord.data(), stepWord.data() + stepWord.size(), e.step);
        const bool whole = ptr == stepWord.data() + stepWord.size();
        // On overflow from_chars still moves past all the digits, so a number of thirty digits
        // passes this test and is reported as out of range below, while "12x" is reported here as
        // no number.
        if ((ec != std::errc() && ec != std::errc::result_out_of_range) || !whole)
            return fail(words[0].second, "expected a step number, found '" + stepWord + "'");
        if (ec == std::errc::result_out_of_range || e.step < 0 || e.step > kMaxStep)
            return fail(words[0].second, "step out of range");
        // The comment is already cut off, so the column points just past what is left of the line.
        if (words.size() < 2) return fail(line.size() + 1, "expected press, release or tap");
        const std::string& verb = words[1].first;
        if (verb == "press" || verb == "release") {
            e.kind = verb == "press" ? InputEvent::Kind::Press : InputEvent::Kind::Release;
            if (words.size() != 3) return fail(words[1].second, verb + " takes one direction");
            e.direction = words[2].first;
            if (e.direction != "up" && e.direction != "down" && e.direction != "left" &&
                e.direction != "right" && !KeyNamed(e.direction))
                return fail(words[2].second,
                            "direction must be up, down, left or right, or a key: view or bomb");
        } else if (verb == "tap") {
            e.kind = InputEvent::Kind::Tap;
            if (words.size() != 4) return fail(words[1].second, "tap takes X and Y");
            for (size_t k = 0; k < 2; ++k) {
                const auto& w = words[2 + k];
                float v = 0;
                auto [p2, ec2] =
                    std::from_chars(w.first.data(), w.first.data() + w.first.size(), v);
                // from_chars also accepts "inf" and "nan", hence the isfinite test; requiring the
                // end of the word refuses "3.5x".
                if (ec2 != std::errc() || p2 != w.first.data() + w.first.size() ||
                    !std::isfinite(v))
                    return fail(w.second, "expected a number, found '" + w.first + "'");
                if (std::fabs(v) > kMaxCoordinate) return fail(w.second, "coordinate out of range");
                (k == 0 ? e.x : e.y) = v;
            }
        } else {
            return fail(words[1].second, "unknown action '" + verb + "'");
        }
        events.push_back(e);
    }
    // Lines may come in any step order, but playback needs them ascending. The stable sort keeps
    // file order within a step, so "5 press up" followed by "5 release up" is not turned round.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.step < b.step; });
    return events;
}

namespace {
void Apply(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::Tap) {
        // The tap's place on the board goes in through the world override; SetPointer gets a fixed
        // 0, 0 and serves to press the pointer down.
        engine::Input::SetWorldPointerOverride(e.x, e.y);
        engine::Input::SetPointer(0, 0, true);
        return;
    }
    const bool press = e.kind == InputEvent::Kind::Press;
    if (const std::optional<engine::Key> key = KeyNamed(e.direction)) {
        engine::Input::SetKey(*key, press);
        return;
    }
    // Looked up anew for each event, so no pointer outlives a scene change. With no player present
    // the direction is dropped, not saved for later.
    Player* p = engine::FindObjectOfType<Player>();
    if (!p) return;
    const std::string& d = e.direction;
    if (d == "up") press ? p->moveUp() : p->CancelMoveUp();
    if (d == "down") press ? p->moveDown() : p->CancelMoveDown();
    if (d == "left") press ? p->moveLeft() : p->CancelMoveLeft();
    if (d == "right") press ? p->moveRight() : p->CancelMoveRight();
}
}  // namespace

void InputPlayer::BeforeStep(long step) {
    // Runs before the new events, so a tap at step 10 is held during step 10 and let go before
    // step 11 is simulated.
    if (tapHeld_) {
        engine::Input::SetPointer(0, 0, false);
        engine::Input::ClearWorldPointerOverride();
        tapHeld_ = false;
    }
    // The match is exact: if a step number were skipped, its event would stay at the front and
    // hold back all those after it. Events past the last step played are not applied.
    for (; next_ < events_.size() && events_[next_].step == step; ++next_) {
        Apply(events_[next_]);
        // Or-ing keeps the mark when a tap is followed by another kind of event in the same step;
        // a plain assignment would lose it and leave the pointer down.
        tapHeld_ |= events_[next_].kind == InputEvent::Kind::Tap;
    }
}

}  // namespace shell
