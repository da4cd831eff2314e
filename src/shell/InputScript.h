#pragma once
#include <optional>
#include <string>
#include <vector>

namespace shell {

// One line of a headless input file: "STEP press|release up|down|left|right", "STEP
// press|release view|bomb" (the whole-board and bomb keys) or "STEP tap X Y", applied before
// step STEP runs.
struct InputEvent {
    enum class Kind { Press, Release, Tap };
    long step = 0;
    Kind kind = Kind::Press;
    std::string direction;  // for press and release: a direction or a key
    float x = 0, y = 0;     // for tap: a world point
};

// Parses an input file; events keep their file order within a step. On failure returns nothing
// and sets error to "FILE:LINE:COL: message".
std::optional<std::vector<InputEvent>> ParseInputScript(const std::string& text,
                                                        const std::string& fileName,
                                                        std::string& error);

// The seed a recorded play asks for on its first line, "# seed S"; 1 without one.
unsigned long long RecordedSeed(const std::string& script);

// Plays parsed events into the running world: directions go to the player's move operations
// (as the on-screen buttons do), keys are held from their press to their release, taps press
// the pointer on a world point for one step.
class InputPlayer {
public:
    explicit InputPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {}
    // Applies the events of this step; call before the step runs.
    void BeforeStep(long step);

private:
    std::vector<InputEvent> events_;
    size_t next_ = 0;
    bool tapHeld_ = false;
};

}  // namespace shell
