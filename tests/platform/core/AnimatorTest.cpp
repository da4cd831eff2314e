#include <gtest/gtest.h>

#include "platform/core/Animator.h"
#include "platform/core/World.h"

namespace {

std::shared_ptr<engine::AnimatorController> Headings() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->defaultState = "left";
    c->states = {{"left", "L"}, {"right", "R"}};
    c->transitions = {{"", "right", "goingRight", true, true},
                      {"", "left", "goingLeft", true, true},
                      {"", "dead", "isDead", false, true}};
    return c;
}

TEST(AnimatorTest, TriggersMoveStatesAndAreUsedUpEvenWhenAlreadyThere) {
    engine::World world;
    auto* anim = world.CreateObject("m")->AddComponent<engine::Animator>(Headings());
    anim->SetTrigger("goingRight");
    EXPECT_EQ(anim->CurrentState(), "right");
    // Set again at every cell while already heading right: it must not linger.
    anim->SetTrigger("goingRight");
    EXPECT_FALSE(anim->IsTriggerPending("goingRight"));
    anim->SetTrigger("goingLeft");
    EXPECT_EQ(anim->CurrentState(), "left");
    EXPECT_EQ(anim->TriggerCount("goingRight"), 2);
}

TEST(AnimatorTest, BoolsAndPlayByName) {
    engine::World world;
    auto* anim = world.CreateObject("m")->AddComponent<engine::Animator>(Headings());
    anim->SetBool("isDead", true);
    EXPECT_EQ(anim->CurrentState(), "dead");
    anim->Play("left");
    EXPECT_EQ(anim->CurrentState(), "left");
    EXPECT_EQ(anim->CurrentSprite(), "L");
    EXPECT_TRUE(anim->GetBool("isDead"));
}

}  // namespace
