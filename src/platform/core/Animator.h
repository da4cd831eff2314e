#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// The states of an animated element and the parameter conditions that move between them.
// A state names the sprite animation it shows. Filled in once and then shared, unchanged, by
// every animator that uses it.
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

    // The controller with its names resolved to indices, so that an animator keeps only small
    // numbers and compares no strings while it follows transitions.
    struct Table {
        static constexpr int kAnyState = -1;
        struct Step {
            int from;  // a state index or kAnyState
            int to;
            int parameter;
            bool isTrigger;
            bool value;
        };
        // Every state the default, the states or the transitions name, each once.
        std::vector<std::string> stateNames;
        // Per state index: the sprite of the first listed state of that name, or empty.
        std::vector<std::string> stateSprites;
        // Every parameter the transitions name, each once.
        std::vector<std::string> parameters;
        std::vector<Step> steps;
        int defaultState = 0;
        // The index of the name, or -1.
        int StateIndex(std::string_view name) const;
        int ParameterIndex(std::string_view name) const;
    };
    // Built on first use; the fields above must not change after that.
    const Table& Resolved() const;

private:
    // An animator resolves its controller when it is made, and reads the table directly after.
    friend class Animator;
    mutable std::once_flag resolveOnce_;
    mutable Table table_;
};

// Named bool and trigger parameters, named states and a playback speed. The parameters and
// states the controller names live in small arrays sized by it; any other name still works,
// kept aside in a list that exists only once such a name is used.
//
// The time in the current state counts the Update passes the animator takes part in (started, on
// an active object, enabled), at its speed. It is kept on one of the world's animation clocks,
// so the animator itself is not visited every frame (it has no Update): only a change of state,
// speed or of taking part touches it.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> c = nullptr);
    ~Animator() override;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerPending(std::string_view name) const;
    // How often the trigger was fired since creation (tests and replays read it).
    int TriggerCount(std::string_view name) const;
    void Play(std::string_view state);
    const std::string& CurrentState() const;
    // Seconds spent in the current state, at playback speed.
    float StateTime() const;
    // The sprite animation of the current state (empty without a controller).
    const std::string& CurrentSprite() const;

    float speed() const { return speed_; }
    void SetSpeed(float speed);
    const std::shared_ptr<const AnimatorController> controller;

    void Start() override;
    void OnDestroy() override;

protected:
    void OnEnabledChanged() override;
    void OnActiveChanged() override;

private:
    // What an animator knows of one parameter name, used as a bool, a trigger or both.
    struct Slot {
        int triggerCount = 0;
        bool boolSet = false;  // SetBool was called at least once
        bool boolValue = false;
        bool triggerPending = false;
    };
    struct Extra;
    // The current state is not one of the controller's: its name is in the extra list.
    static constexpr int kOtherState = -2;

    void Evaluate();
    // Whether the time in the state goes on: started, on an active, living object, enabled.
    bool Counting() const;
    // Goes on from `time` in the state, on a clock when counting, else held.
    void SetStateTime(float time);
    // Follows a change of whether the animator counts.
    void RefreshCounting();
    Slot* Find(std::string_view name) const;
    Slot& Get(std::string_view name);
    Extra& extra();
    // The controller's table, or null without a controller.
    const AnimatorController::Table* table() const {
        return controller ? &controller->table_ : nullptr;
    }

    std::unique_ptr<Slot[]> slots_;  // one per parameter of the controller's table
    std::unique_ptr<Extra> extra_;
    int state_ = kOtherState;
    // The time in the state while no clock counts it.
    float heldTime_ = 0;
    float speed_ = 1;
    // The world's animation clock that counts the time in the state, -1 while none does, kGone
    // once the object is destroyed (none ever will).
    static constexpr int kGone = -2;
    int clock_ = -1;
};

}  // namespace engine
