/*
 * Builds the state tables that say which animation an element shows and what makes it change.
 * Controllers are created on first request and handed out as shared pointers to const, so elements
 * with the same controller use one object that none of them can alter. Fixed controllers live in a
 * function's static variable, while those that depend on a name go through Shared.
 */
#include "content/prefabs/AnimatorControllers.h"

#include <functional>
#include <map>
#include <mutex>

namespace content {
using engine::AnimatorController;

namespace {
// One controller per name, built on first use: every element of a kind shares it.
std::shared_ptr<const AnimatorController> Shared(
    const std::string& name,
    const std::function<std::shared_ptr<const AnimatorController>()>& build) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> built;
    // The lock is held while build runs, so a build function must not call Shared itself: the
    // mutex is not recursive.
    const std::lock_guard lock(mutex);
    auto it = built.find(name);
    if (it == built.end()) it = built.emplace(name, build()).first;
    return it->second;
}
}  // namespace

// Walking states connect only through "idle", so a turn from left to right passes through it. No
// transition names "dead" or "enterGate" as its source.
std::shared_ptr<const AnimatorController> PlayerController() {
    static auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->defaultState = "idle";
        c->states = {
            {"idle", "Player/idle"},          {"left", "Player/left"}, {"right", "Player/right"},
            {"down", "Player/down"},          {"up", "Player/up"},     {"dead", "Player/dead"},
            {"enterGate", "Player/enterGate"}};
        c->transitions = {{"", "dead", "dead", true, true},
                          {"", "enterGate", "enterGate", true, true}};
        // Walking follows the held direction in the player's own priority; it stops at "dead".
        const char* walks[4][2] = {{"isGoingLeft", "left"},
                                   {"isGoingRight", "right"},
                                   {"isGoingDown", "down"},
                                   {"isGoingUp", "up"}};
        // Each direction's flag is used twice: false leads back to "idle" here, true leads out of
        // it in the next loop.
        for (auto& w : walks) c->transitions.push_back({w[1], "idle", w[0], false, false});
        for (auto& w : walks) c->transitions.push_back({"idle", w[1], w[0], false, true});
        return c;
    }();
    return controller;
}

// A plain static would keep the first kind for every later call, so the kind is part of the key.
// Unlike the player, a monster has no idle state and starts in "left".
std::shared_ptr<const AnimatorController> MonsterController(const std::string& kind) {
    return Shared("monster " + kind, [&kind] {
        auto c = std::make_shared<AnimatorController>();
        c->defaultState = "left";
        for (const char* d : {"left", "right", "up", "down"})
            c->states.push_back({d, kind + "/" + d});
        c->transitions = {{"", "right", "goingRight", true, true},
                          {"", "left", "goingLeft", true, true},
                          {"", "up", "goingUp", true, true},
                          {"", "down", "goingDown", true, true}};
        return c;
    });
}

std::shared_ptr<const AnimatorController> GateController() {
    static auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->defaultState = "Closed";
        // No transition joins the two states, so opening has to be requested from outside by the
        // state name "Gate", which differs from the animation name "Gate/opening".
        c->states = {{"Closed", "Gate/closed"}, {"Gate", "Gate/opening"}};
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> FenceController() {
    static auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->defaultState = "Closed";
        // As with the gate, nothing here leads from "Closed" to "Fence"; the state name is what a
        // caller depends on.
        c->states = {{"Closed", "Fence/closed"}, {"Fence", "Fence/opening"}};
        return c;
    }();
    return controller;
}

// The sprite name serves as both the only state and its animation. The "loop " prefix keeps these
// keys apart from the "monster " ones in the shared map.
std::shared_ptr<const AnimatorController> LoopController(const std::string& sprite) {
    return Shared("loop " + sprite, [&sprite] {
        auto c = std::make_shared<AnimatorController>();
        c->defaultState = sprite;
        c->states = {{sprite, sprite}};
        return c;
    });
}

}  // namespace content
