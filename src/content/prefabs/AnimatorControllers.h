#pragma once
#include <memory>

#include "platform/core/Animator.h"

// The state machines of the animated elements: which sprite animation each state shows and
// which parameters move between the states.
namespace content {
std::shared_ptr<const engine::AnimatorController> PlayerController();
std::shared_ptr<const engine::AnimatorController> MonsterController(const std::string& kind);
std::shared_ptr<const engine::AnimatorController> GateController();
std::shared_ptr<const engine::AnimatorController> FenceController();
// A single looping state showing the named sprite animation.
std::shared_ptr<const engine::AnimatorController> LoopController(const std::string& sprite);
}  // namespace content
