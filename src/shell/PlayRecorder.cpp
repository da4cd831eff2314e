#include "shell/PlayRecorder.h"

#include <cmath>

#include "board/Player.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace shell {
namespace {
// Seeds the random source as the play's first step begins: after every scene-load listener
// (the music player draws a tune there) and before any board element decides, which is where
// a replay's seed stands too.
class SeedAtFirstStep : public engine::Component {
public:
    explicit SeedAtFirstStep(unsigned long long seed) : seed_(seed) {}
    void Start() override { engine::Random::Seed(seed_); }

private:
    unsigned long long seed_;
};

const char* Direction(float value, const char* negative, const char* positive) {
    return value < 0 ? negative : positive;
}

// A tap is written with two decimals: finer than any cell needs, and exact enough for the
// tap handlers, which only ask which element lies under the point.
std::string Coordinate(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(v));
    return text;
}
}  // namespace

bool PlayRecorder::Open(const std::string& path, unsigned long long seed, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the recording " + path;
        return false;
    }
    seed_ = seed;
    Line("# seed " + std::to_string(seed));
    return true;
}

PlayRecorder::~PlayRecorder() {
    if (file_) std::fclose(file_);
}

void PlayRecorder::Attach(engine::World& world) {
    world.sceneLoaded.push_back([this, &world](const std::string& scene) {
        if (started_) {
            Stop();
            return;
        }
        // Menus and the loading screen come before the play; the recording starts with the
        // first scene that has a digger.
        if (!world.FindObjectOfType<Player>()) return;
        started_ = true;
        scene_ = scene;
        firstStep_ = world.fixedStepCount();
        world.CreateObject("PlayRecorderSeed")->AddComponent<SeedAtFirstStep>(seed_);
        Line("# a play of " + scene_);
    });
    world.endOfFrame.push_back([this, &world] { AfterFrame(world); });
}

void PlayRecorder::Line(const std::string& text) {
    if (!file_) return;
    std::fputs((text + "\n").c_str(), file_);
    // Flushed line by line, so a play that ends with the window killed is still kept.
    std::fflush(file_);
}

void PlayRecorder::Stop() {
    if (stopped_) return;
    stopped_ = true;
    Line("# end of " + scene_);
}

void PlayRecorder::AfterFrame(engine::World& world) {
    if (!Recording() || !started_) return;
    // A change made after this frame's physics steps reaches the digger at the next step; a
    // tap was seen by this frame's update, which follows the step that has just run.
    const long long next = world.fixedStepCount() - firstStep_;
    if (engine::Input::PointerPressedThisFrame() &&
        !(world.pointerOverUi && world.pointerOverUi())) {
        using engine::Input;
        engine::Vec2 p{Input::PointerX(), Input::PointerY()};
        if (Input::HasWorldPointerOverride())
            p = {Input::WorldPointerX(), Input::WorldPointerY()};
        else if (world.screenToWorld)
            p = world.screenToWorld(p.x, p.y);
        Line(std::to_string(next > 0 ? next - 1 : 0) + " tap " + Coordinate(p.x) + " " +
             Coordinate(p.y));
    }
    Player* player = world.FindObjectOfType<Player>();
    if (!player) return;
    auto axis = [&](float now, float& was, const char* negative, const char* positive) {
        if (now == was) return;
        const std::string step = std::to_string(next);
        if (now == 0)
            Line(step + " release " + Direction(was, negative, positive));
        else
            Line(step + " press " + Direction(now, negative, positive));
        was = now;
    };
    axis(player->horizontalSpeedButton, horizontal_, "left", "right");
    axis(player->verticalSpeedButton, vertical_, "down", "up");
}

}  // namespace shell
