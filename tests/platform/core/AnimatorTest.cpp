/*
 * Drives animators through triggers, bools and direct plays, and checks the state, sprite and
 * counters that result. Most tests share one small controller whose transitions start from any
 * state. State changes show right after the call that causes them, with no world step between. The
 * controller is shared data, while the current state, bools and trigger counts belong to each
 * animator.
 */
#include <gtest/gtest.h>

#include "platform/core/Animator.h"
#include "platform/core/World.h"

namespace {

// In a transition the empty first name means any state; then come the target, the parameter,
// whether it is a trigger, and the value that fires it. The target "dead" is missing from the
// states, yet an animator can still enter it.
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
    // The count covers both calls, including the second, which changed no state.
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
    // Play leaves parameters alone, and the bool that is still true does not pull the animator
    // back to "dead", because only setting a parameter tries the transitions.
    EXPECT_TRUE(anim->GetBool("isDead"));
}

TEST(AnimatorTest, NamesTheControllerDoesNotListWorkLikeItsOwn) {
    engine::World world;
    auto controller = Headings();
    auto* withTable = world.CreateObject("a")->AddComponent<engine::Animator>(controller);
    // With no controller there is no table of names at all, so the same checks cover both ways of
    // keeping parameters.
    auto* without = world.CreateObject("b")->AddComponent<engine::Animator>();
    for (auto* anim : {withTable, without}) {
        anim->SetBool("unlisted", true);
        anim->SetTrigger("alsoUnlisted");
        anim->SetTrigger("alsoUnlisted");
        EXPECT_TRUE(anim->GetBool("unlisted"));
        EXPECT_FALSE(anim->GetBool("neverSet"));
        // No transition uses this trigger, so it stays pending until reset. Pending is a yes or
        // no, while the count goes up with each call, here to 2.
        EXPECT_TRUE(anim->IsTriggerPending("alsoUnlisted"));
        EXPECT_EQ(anim->TriggerCount("alsoUnlisted"), 2);
        anim->ResetTrigger("alsoUnlisted");
        EXPECT_FALSE(anim->IsTriggerPending("alsoUnlisted"));
        EXPECT_EQ(anim->TriggerCount("neverFired"), 0);
        anim->Play("nowhere");
        EXPECT_EQ(anim->CurrentState(), "nowhere");
        // A state the controller does not know has an empty sprite name.
        EXPECT_EQ(anim->CurrentSprite(), "");
    }
    // From a state outside the controller only transitions from any state lead on.
    withTable->SetTrigger("goingRight");
    EXPECT_EQ(withTable->CurrentState(), "right");
    EXPECT_EQ(withTable->CurrentSprite(), "R");
    EXPECT_EQ(without->CurrentState(), "nowhere");
}

TEST(AnimatorTest, AnimatorsSharingAControllerKeepTheirOwnState) {
    engine::World world;
    auto controller = Headings();
    auto* a = world.CreateObject("a")->AddComponent<engine::Animator>(controller);
    auto* b = world.CreateObject("b")->AddComponent<engine::Animator>(controller);
    a->SetTrigger("goingRight");
    // Object a passes through "right" to "dead"; b uses the same controller and must show no trace
    // of it.
    a->SetBool("isDead", true);
    EXPECT_EQ(a->CurrentState(), "dead");
    EXPECT_EQ(b->CurrentState(), "left");
    EXPECT_FALSE(b->GetBool("isDead"));
    EXPECT_EQ(b->TriggerCount("goingRight"), 0);
}

TEST(AnimatorTest, ABoolMovesOnlyWhenItsValueChangesOrIsFirstSet) {
    engine::World world;
    auto c = std::make_shared<engine::AnimatorController>();
    c->defaultState = "off";
    c->states = {{"off", ""}, {"on", ""}};
    // "off" goes on while the bool is false: setting it false the first time counts as a change.
    c->transitions = {{"off", "on", "dim", false, false}};
    auto* anim = world.CreateObject("m")->AddComponent<engine::Animator>(c);
    anim->Play("off");
    anim->SetBool("dim", false);
    EXPECT_EQ(anim->CurrentState(), "on");
    // Back in "off" with the bool already false, setting false again is no change, so the
    // transition that fired a moment ago must not fire now.
    anim->Play("off");
    anim->SetBool("dim", false);
    EXPECT_EQ(anim->CurrentState(), "off");
}

}  // namespace
