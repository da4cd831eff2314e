#include "platform/core/Animator.h"

#include "platform/core/World.h"

namespace engine {

const AnimatorController::State* AnimatorController::Find(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

Animator::Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {
    if (controller) state_ = controller->defaultState;
}

void Animator::SetBool(const std::string& name, bool value) {
    auto it = bools_.find(name);
    if (it != bools_.end() && it->second == value) return;
    bools_[name] = value;
    Evaluate();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
    ++triggerCounts_[name];
    Evaluate();
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

bool Animator::IsTriggerPending(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

int Animator::TriggerCount(const std::string& name) const {
    auto it = triggerCounts_.find(name);
    return it == triggerCounts_.end() ? 0 : it->second;
}

void Animator::Play(const std::string& state) {
    state_ = state;
    stateTime_ = 0;
}

std::string Animator::CurrentSprite() const {
    if (!controller) return {};
    const auto* s = controller->Find(state_);
    return s ? s->sprite : std::string();
}

void Animator::Update() {
    stateTime_ += World::Current().deltaTime() * speed;
}

void Animator::Evaluate() {
    if (!controller) return;
    // Follow transitions until none applies (bounded, in case the data loops).
    for (int guard = 0; guard < 8; ++guard) {
        const AnimatorController::Transition* taken = nullptr;
        for (auto& t : controller->transitions) {
            if (!t.from.empty() && t.from != state_) continue;
            if (t.to == state_) {
                // A trigger that asks for the state already shown is used up, so it cannot
                // fire later and undo a newer change of state.
                if (t.isTrigger) triggers_.erase(t.parameter);
                continue;
            }
            const bool ok =
                t.isTrigger ? IsTriggerPending(t.parameter) : GetBool(t.parameter) == t.value;
            if (ok) {
                taken = &t;
                break;
            }
        }
        if (!taken) return;
        if (taken->isTrigger) triggers_.erase(taken->parameter);
        Play(taken->to);
    }
}

}  // namespace engine
