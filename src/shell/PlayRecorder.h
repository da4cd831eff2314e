#pragma once
#include <cstdio>
#include <string>

namespace engine {
class World;
}

namespace shell {

// Writes the moves of a play in the window as an input file of the headless runner, so that
// the play can be replayed step for step: "# seed S", then "STEP press|release DIR" whenever a
// direction the digger holds changes (whatever changed it: keys, gamepad, on-screen buttons)
// and "STEP tap X Y" for a press of the pointer on the board. Steps count from the first scene
// with a digger that is loaded after Attach (menus before it are skipped); the next scene load
// (the next level, a restart, the menu) ends the recording.
//
// The replay matches the play only when every frame was one physics step long (the runner's
// frames) and the game started from the same preferences and seed, which the caller arranges.
class PlayRecorder {
public:
    // Opens the file and writes its header; false with an error text when it cannot. The
    // random source is seeded with the seed again when the recorded scene starts.
    bool Open(const std::string& path, unsigned long long seed, std::string& error);
    // Hooks the recorder to the world's scene loads and to the end of its every frame.
    void Attach(engine::World& world);
    // Called at the end of a frame: records what changed in it.
    void AfterFrame(engine::World& world);
    bool Recording() const { return file_ != nullptr && !stopped_; }
    ~PlayRecorder();

private:
    void Line(const std::string& text);
    void Stop();

    std::FILE* file_ = nullptr;
    std::string scene_;
    bool started_ = false, stopped_ = false;
    long long firstStep_ = 0;
    unsigned long long seed_ = 1;
    float horizontal_ = 0, vertical_ = 0;
};

}  // namespace shell
