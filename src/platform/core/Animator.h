#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// The states of an animated element and the parameter conditions that move between them.
// A state names the sprite animation it shows.
struct AnimatorController {
    struct State {
        std::string name;
        std::string sprite;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::string parameter;  // a bool or a trigger
        bool isTrigger = false;
        bool value = true;  // for bools: the value that moves to `to`
    };
    std::string defaultState;
    std::vector<State> states;
    std::vector<Transition> transitions;
    const State* Find(const std::string& name) const;
};

// Named bool and trigger parameters, named states and a playback speed.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> c = nullptr);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerPending(const std::string& name) const;
    // How often the trigger was fired since creation (tests and replays read it).
    int TriggerCount(const std::string& name) const;
    void Play(const std::string& state);
    const std::string& CurrentState() const { return state_; }
    // Seconds spent in the current state, at playback speed.
    float StateTime() const { return stateTime_; }
    // The sprite animation of the current state (empty without a controller).
    std::string CurrentSprite() const;

    float speed = 1;
    std::shared_ptr<const AnimatorController> controller;

    void Update() override;

private:
    void Evaluate();
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, int> triggerCounts_;
    std::string state_;
    float stateTime_ = 0;
};

}  // namespace engine
