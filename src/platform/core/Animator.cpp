/*
 * Runs a state machine for each animator over a controller that several animators can share. The
 * controller's names are resolved to indices once, and an animator then holds a state index and
 * one slot per parameter. Setting a bool or a trigger writes its slot and follows the transitions
 * at once, while Play sets the state directly. Each of these state changes restarts the time in
 * the state, which runs on a clock of the world while the animator counts and is held in a field
 * otherwise.
 */
#include "platform/core/Animator.h"

#include <utility>

#include "platform/core/World.h"

namespace engine {
namespace {

// Returned by reference where there is no name to give, so it has to outlive the call.
const std::string kNoName;

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return int(i);
    return -1;
}

// Gives a repeated name the index it already has, so an index stays valid while the list grows.
int Intern(std::vector<std::string>& names, const std::string& name) {
    const int i = IndexOf(names, name);
    if (i >= 0) return i;
    names.push_back(name);
    return int(names.size()) - 1;
}

}  // namespace

const AnimatorController::State* AnimatorController::Find(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

int AnimatorController::Table::StateIndex(std::string_view name) const {
    return IndexOf(stateNames, name);
}

int AnimatorController::Table::ParameterIndex(std::string_view name) const {
    return IndexOf(parameters, name);
}

const AnimatorController::Table& AnimatorController::Resolved() const {
    // Animators sharing a controller may get here more than once; only the first call builds the
    // table, and later ones find it finished.
    std::call_once(resolveOnce_, [this] {
        Table& t = table_;
        t.defaultState = Intern(t.stateNames, defaultState);
        for (auto& s : states) Intern(t.stateNames, s.name);
        for (auto& tr : transitions) {
            const int from = tr.from.empty() ? Table::kAnyState : Intern(t.stateNames, tr.from);
            const int to = Intern(t.stateNames, tr.to);
            const int parameter = Intern(t.parameters, tr.parameter);
            t.steps.push_back({from, to, parameter, tr.isTrigger, tr.value});
        }
        // Runs after the transitions have added their names, so that both lists have the same
        // length and order. A state named only by a transition gets an empty sprite.
        for (auto& name : t.stateNames) {
            const State* s = Find(name);
            t.stateSprites.push_back(s ? s->sprite : std::string());
        }
    });
    return table_;
}

// Names outside the controller's table: a state given to Play and parameters it never names.
struct Animator::Extra {
    std::string state;
    std::vector<std::pair<std::string, Slot>> slots;
};

Animator::Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {
    if (!controller) return;
    // This call has to come first: table() hands out the controller's table without building it.
    const AnimatorController::Table& t = controller->Resolved();
    state_ = t.defaultState;
    if (!t.parameters.empty()) slots_ = std::make_unique<Slot[]>(t.parameters.size());
}

// Defined here because destroying the extra list needs the complete Extra type.
Animator::~Animator() = default;

Animator::Extra& Animator::extra() {
    if (!extra_) extra_ = std::make_unique<Extra>();
    return *extra_;
}

Animator::Slot* Animator::Find(std::string_view name) const {
    if (const auto* t = table()) {
        const int i = t->ParameterIndex(name);
        if (i >= 0) return &slots_[size_t(i)];
    }
    if (extra_)
        for (auto& [key, slot] : extra_->slots)
            if (key == name) return &slot;
    return nullptr;
}

// Creates the slot on first use. A reference into the extra list holds only until another unknown
// name is added, which may move the slots.
Animator::Slot& Animator::Get(std::string_view name) {
    if (Slot* s = Find(name)) return *s;
    return extra().slots.emplace_back(std::string(name), Slot()).second;
}

void Animator::SetBool(std::string_view name, bool value) {
    Slot& s = Get(name);
    // The first call goes on even when it sets false, the value a new slot already has; later
    // calls with an unchanged value evaluate nothing.
    if (s.boolSet && s.boolValue == value) return;
    s.boolSet = true;
    s.boolValue = value;
    Evaluate();
}

bool Animator::GetBool(std::string_view name) const {
    const Slot* s = Find(name);
    return s && s->boolValue;
}

void Animator::SetTrigger(std::string_view name) {
    Slot& s = Get(name);
    // Stays pending if no transition can use it now, and may fire from a later state.
    s.triggerPending = true;
    ++s.triggerCount;
    Evaluate();
}

void Animator::ResetTrigger(std::string_view name) {
    if (Slot* s = Find(name)) s->triggerPending = false;
}

bool Animator::IsTriggerPending(std::string_view name) const {
    const Slot* s = Find(name);
    return s && s->triggerPending;
}

int Animator::TriggerCount(std::string_view name) const {
    const Slot* s = Find(name);
    return s ? s->triggerCount : 0;
}

void Animator::Play(std::string_view state) {
    const auto* t = table();
    const int i = t ? t->StateIndex(state) : -1;
    if (i >= 0) {
        state_ = i;
    } else {
        extra().state = state;
        // No transition names this index as its source, so only those from any state can lead out
        // again.
        state_ = kOtherState;
    }
    // The time restarts even when the state was already the current one.
    SetStateTime(0);
}

const std::string& Animator::CurrentState() const {
    if (state_ != kOtherState) return table()->stateNames[size_t(state_)];
    return extra_ ? extra_->state : kNoName;
}

const std::string& Animator::CurrentSprite() const {
    // A state outside the table is none of the controller's states, so it shows no sprite.
    return state_ != kOtherState ? table()->stateSprites[size_t(state_)] : kNoName;
}

bool Animator::Counting() const {
    return clock_ != kGone && started() && IsActiveAndEnabled();
}

float Animator::StateTime() const {
    // Covers both negative values: no clock at present, and none ever again after destruction.
    if (clock_ < 0) return heldTime_;
    const World& world = *gameObject().world();
    return world.animationClocks().Read(clock_, world.UpdatePassHasPassed(order()),
                                        world.deltaTime());
}

void Animator::SetStateTime(float time) {
    World* world = object() ? gameObject().world() : nullptr;
    if (clock_ >= 0) {
        // The clock may be shared, so its time is never changed in place; this animator lets go of
        // it and acquires one for the new time.
        world->animationClocks().Release(clock_);
        clock_ = -1;
    }
    if (world && Counting()) {
        // Set after this animator's turn in the running Update pass, the time waits for the next.
        clock_ =
            world->animationClocks().Acquire(time, speed_, world->UpdatePassHasPassed(order()));
    } else {
        heldTime_ = time;
    }
}

void Animator::RefreshCounting() {
    // Acts only when counting and having a clock disagree. The time is read before the switch, so
    // it carries over from clock to field or back.
    if (Counting() != (clock_ >= 0)) SetStateTime(StateTime());
}

void Animator::SetSpeed(float speed) {
    if (speed == speed_) return;
    const float time = StateTime();
    speed_ = speed;
    // A clock keeps the speed it was acquired with, so a new one continues from the same time. A
    // held time needs nothing: the next clock takes the new speed.
    if (clock_ >= 0) SetStateTime(time);
}

void Animator::Start() {
    RefreshCounting();
}

void Animator::OnEnabledChanged() {
    RefreshCounting();
}

void Animator::OnActiveChanged() {
    RefreshCounting();
}

void Animator::OnDestroy() {
    if (clock_ == kGone) return;
    // Read while the clock is still held, so that StateTime goes on answering with the last value
    // after destruction.
    const float time = StateTime();
    if (clock_ >= 0) gameObject().world()->animationClocks().Release(clock_);
    heldTime_ = time;
    clock_ = kGone;
}

void Animator::Evaluate() {
    const auto* table = this->table();
    if (!table) return;
    // Follow transitions until none applies (bounded, in case the data loops).
    for (int guard = 0; guard < 8; ++guard) {
        const AnimatorController::Table::Step* taken = nullptr;
        // The first listed transition that applies wins, so their order is their priority. After
        // each move the search starts again from the top with the new state.
        for (auto& t : table->steps) {
            if (t.from != AnimatorController::Table::kAnyState && t.from != state_) continue;
            Slot& s = slots_[size_t(t.parameter)];
            if (t.to == state_) {
                // A trigger that asks for the state already shown is used up, so it cannot
                // fire later and undo a newer change of state.
                if (t.isTrigger) s.triggerPending = false;
                continue;
            }
            // A bool that was never set counts as false here, so a transition waiting for false
            // can be taken without any SetBool.
            if (t.isTrigger ? s.triggerPending : s.boolValue == t.value) {
                taken = &t;
                break;
            }
        }
        if (!taken) return;
        // One firing pays for one move: with A to B and B to C on the same trigger, a single
        // SetTrigger in A stops at B. A bool keeps its value and would carry on to C.
        if (taken->isTrigger) slots_[size_t(taken->parameter)].triggerPending = false;
        state_ = taken->to;
        SetStateTime(0);
    }
}

}  // namespace engine
