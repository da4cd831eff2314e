/*
 * Lets a page start a scripted replay, read the play's state and touch targets, and reach stored
 * preferences. The registered calls and the world's hooks share one Replay: the replay call fills
 * it, the end-of-frame hook feeds it step by step, and a scene load empties it.
 */
#include "shell/PageTestCalls.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/services/PageCalls.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/InputScript.h"
#include "shell/StateDump.h"

namespace shell {
namespace {

// An empty input means that no replay runs. firstStep is the world's step count at the start, so
// that script steps count from 0.
struct Replay {
    std::unique_ptr<InputPlayer> input;
    long long firstStep = 0;
};

std::string StartReplay(engine::World& world, Replay& replay, const std::string& argument) {
    const size_t newline = argument.find('\n');
    const std::string scene = argument.substr(0, newline);
    // Without a newline the whole argument is the scene name and the script is empty.
    const std::string script = newline == std::string::npos ? "" : argument.substr(newline + 1);
    if (!engine::World::SceneExists(scene)) return "no scene named \"" + scene + "\"";
    std::string error;
    // Scene name and script are checked before the world is touched, so a bad request leaves the
    // current scene and replay as they were.
    auto events = ParseInputScript(script, "replay", error);
    if (!events) return error;
    world.fixedFrames = true;
    engine::Random::Seed(RecordedSeed(script));
    replay.input.reset();
    if (!world.LoadSceneNow(scene)) return "cannot build the scene \"" + scene + "\"";
    // Made after the load, because the scene-load listener clears replay.input and would drop a
    // player made earlier.
    replay.input = std::make_unique<InputPlayer>(std::move(*events));
    replay.firstStep = world.fixedStepCount();
    // The end-of-frame hook comes only after a frame has run, so the events of step 0 are applied
    // here.
    replay.input->BeforeStep(0);
    return "";
}

// The controls that take a press and are shown now, with where they are on screen.
std::string TouchTargets(engine::World& world) {
    std::string out = "[";
    for (const auto& object : world.objects()) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
        const auto* rect = object->GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        const auto* handler = object->GetComponent<engine::ui::PointerHandler>();
        if (!handler || !handler->IsActiveAndEnabled() || !handler->HandlesPress()) continue;
        const engine::RectF r = rect->Rect();
        // The area that takes a touch: the rect, or the least touch size around it.
        const float least = engine::ui::UiSystem::minimumTouchPx;
        char size[160];
        // Each side is raised on its own: if the least size were 48, a 30 by 80 rect would give
        // touchW 48 and touchH 80.
        std::snprintf(size, sizeof size,
                      R"(","x":%.1f,"y":%.1f,"w":%.1f,"h":%.1f,"touchW":%.1f,"touchH":%.1f})",
                      double(r.x), double(r.y), double(r.w), double(r.h),
                      double(std::max(r.w, least)), double(std::max(r.h, least)));
        // The opening bracket alone has length 1; anything longer already holds an entry and needs
        // a comma.
        if (out.size() > 1) out += ',';
        out += R"({"name":")" + std::string(object->name) + size;
    }
    return out + "]";
}

}  // namespace

// The hooks share ownership of the Replay but hold world by reference, so world must outlive them.
void RegisterPageTestCalls(engine::World& world) {
    auto replay = std::make_shared<Replay>();
    // After every frame (one physics step each while replaying), the input of the next step.
    world.endOfFrame.push_back([&world, replay] {
        // With firstStep 500 and a count of 503, this applies the events of step 3.
        if (replay->input)
            replay->input->BeforeStep(long(world.fixedStepCount() - replay->firstStep));
    });
    // Another scene (the next level, the menu) ends the replay.
    world.sceneLoaded.push_back([replay](const std::string&) { replay->input.reset(); });
    engine::RegisterPageCall("replay", [&world, replay](const std::string& argument) {
        return StartReplay(world, *replay, argument);
    });
    engine::RegisterPageCall(
        "state", [&world](const std::string&) { return DumpState(long(world.fixedStepCount())); });
    engine::RegisterPageCall("touchTargets",
                             [&world](const std::string&) { return TouchTargets(world); });
    engine::RegisterPageCall("setBestClassicTime", [](const std::string& argument) {
        std::istringstream words(argument);
        int level = 0;
        float seconds = 0;
        // Both numbers must parse before anything is stored.
        if (!(words >> level >> seconds)) return std::string("expected: LEVEL SECONDS");
        PlayerPrefsManager::SetBestClassicTime(level, seconds);
        return std::string();
    });
    engine::RegisterPageCall("prefInt", [](const std::string& key) {
        return std::to_string(engine::Preferences::Current().GetInt(key));
    });
}

}  // namespace shell
