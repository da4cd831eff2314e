#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Animator.h"
#include "platform/core/World.h"

using engine::Object;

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

// Counts as an animator visited at every Update did: the frame's delta times its speed, at its
// own turn in the pass, while it takes part.
struct ReferenceClock : engine::Component {
    float time = 0;
    float speed = 1;
    void Update() override { time += engine::World::Current().deltaTime() * speed; }
};

// Calls its action in each of its hooks, naming the hook.
struct Actor : engine::Component {
    std::function<void(const std::string&)> act;
    void FixedUpdate() override { act("fixed"); }
    void Update() override { act("update"); }
    void LateUpdate() override { act("late"); }
};

// The time in a state reads as it did when every animator added its frame's delta in its own
// update, to the last bit, through changes of state, speed and of taking part made in every
// hook, before and after the animator's turn, and over frames of uneven length.
TEST(AnimatorTest, TimeInTheStateIsWhatAnUpdateEveryFrameCounted) {
    engine::World world;
    Actor* early = world.CreateObject("early")->AddComponent<Actor>();
    Object* parent = world.CreateObject("parent");
    struct Animated {
        Object* object;
        engine::Animator* anim;
        ReferenceClock* reference;
    };
    auto animated = [&](const char* name) {
        Object* o = world.CreateObject(name);
        o->SetParent(parent);
        auto* anim = o->AddComponent<engine::Animator>(Headings());
        return Animated{o, anim, o->AddComponent<ReferenceClock>()};
    };
    Animated a = animated("a");
    Animated b = animated("b");
    // b joins later: it starts once its object is first active.
    b.object->SetActive(false);
    Actor* late = world.CreateObject("late")->AddComponent<Actor>();

    auto restart = [](Animated& x, const char* state) {
        x.anim->Play(state);
        x.reference->time = 0;
    };
    auto enable = [](Animated& x, bool on) {
        x.anim->SetEnabled(on);
        x.reference->SetEnabled(on);
    };
    auto speed = [](Animated& x, float s) {
        x.anim->SetSpeed(s);
        x.reference->speed = s;
    };
    auto check = [&](const std::string& where) {
        for (const Animated* x : {&a, &b})
            EXPECT_EQ(x->anim->StateTime(), x->reference->time)
                << std::string(x->object->name) << " in frame " << world.frameCount() << " "
                << where;
    };
    // What the early and the late actor do in which frame: one change each, in every hook.
    auto script = [&](bool isEarly, const std::string& hook) {
        const long long f = world.frameCount();
        const std::string at = std::to_string(f) + hook + (isEarly ? "E" : "L");
        if (hook == "update") check(at);
        if (at == "3updateE") restart(a, "right");
        if (at == "5updateL") a.anim->SetTrigger("goingLeft"), a.reference->time = 0;
        if (at == "7lateE") restart(a, "left");
        if (at == "9updateE") enable(a, false);
        if (at == "12updateL") enable(a, true);
        if (at == "14updateL") a.object->SetActive(false);
        if (at == "16updateE") a.object->SetActive(true);
        if (at == "18lateL") parent->SetActive(false);
        if (at == "20updateE") parent->SetActive(true);
        if (at == "22updateE") speed(a, 2);
        if (at == "24updateL") speed(a, 0.5f);
        if (at == "26updateE") b.object->SetActive(true);
        if (at == "29updateL") restart(b, "right");
        if (at == "31lateE") enable(b, false);
        if (at == "33updateE") enable(b, true);
        if (at == "35updateL") speed(b, 3);
        if (at == "36updateE") speed(a, 3);
        // Set out in one pass at one speed, before and after their turns: their clocks differ.
        if (at == "37updateE") restart(b, "left");
        if (at == "37updateL") restart(a, "left");
        if (f >= 40 && hook == "fixed" && isEarly) restart(a, "right");
    };
    early->act = [&](const std::string& hook) { script(true, hook); };
    late->act = [&](const std::string& hook) { script(false, hook); };

    unsigned seed = 7;
    for (int frame = 0; frame < 60; ++frame) {
        seed = seed * 1103515245u + 12345u;
        world.Frame(0.009 + (seed >> 8) % 30000 * 1e-6);
        check("after the frame");
    }
    EXPECT_GT(a.anim->StateTime(), 0);
    EXPECT_GT(b.anim->StateTime(), 0);
}

// Animators that set out together count on one clock, so a frame costs the clocks, not the
// animators; a clock goes with its last animator.
TEST(AnimatorTest, AnimatorsThatSetOutTogetherShareOneClock) {
    engine::World world;
    std::vector<engine::Animator*> anims;
    for (int i = 0; i < 1000; ++i)
        anims.push_back(world.CreateObject("m")->AddComponent<engine::Animator>(Headings()));
    world.Frame(0.025);
    EXPECT_EQ(world.animationClocks().LiveCount(), 1u);
    anims[0]->SetTrigger("goingRight");
    anims[1]->SetTrigger("goingRight");
    EXPECT_EQ(world.animationClocks().LiveCount(), 2u);
    world.Frame(0.025);
    EXPECT_EQ(anims[0]->StateTime(), 0.025f);
    EXPECT_EQ(anims[2]->StateTime(), 0.025f + 0.025f);
    for (auto* anim : anims) world.Destroy(&anim->gameObject());
    world.Frame(0.025);
    EXPECT_EQ(world.animationClocks().LiveCount(), 0u);
}

}  // namespace
