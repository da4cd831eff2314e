/*
 * Drives a World step by step and checks the order of component hooks, deferred destruction,
 * coroutine waits, scene loads and lookups by type. Small components record what happens to them,
 * either in a shared trace or in a log owned by the test, and the tests compare these records with
 * the expected order. A fixed step is 1/40 of a second, so waits and delays turn into exact step
 * counts: 0.5 seconds is 20 steps. Many tests take one step before they start routines, so their
 * counts begin at 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"

using engine::Object;
using engine::World;

namespace {

// Points at the running test's trace; the fixture sets it anew for each test, and it must be set
// before a Tracer is added.
std::vector<std::string>* gTrace = nullptr;

struct Tracer : engine::Component {
    std::string label;
    explicit Tracer(std::string l) : label(std::move(l)) {}
    void Awake() override { gTrace->push_back(label + ".Awake"); }
    void Start() override { gTrace->push_back(label + ".Start"); }
    void FixedUpdate() override { gTrace->push_back(label + ".Fixed"); }
    void Update() override { gTrace->push_back(label + ".Update"); }
    void OnDestroy() override { gTrace->push_back(label + ".Destroy"); }
};

// Logs its label with the number of the step in which the wait ended, so a test sees both order
// and timing.
struct Waiter : engine::Component {
    std::vector<std::string>* log = nullptr;
    engine::Routine Wait(std::string label, float seconds) {
        co_await engine::WaitForSeconds(seconds);
        log->push_back(label + "@" + std::to_string(World::Current().fixedStepCount()));
    }
};

class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        engine::Log::SetEcho(false);
        gTrace = &trace;
    }
    // Declared before the world and so destroyed after it: a hook that runs while the world is
    // torn down still has a vector to write to.
    std::vector<std::string> trace;
    World world;
};

TEST_F(WorldTest, HooksRunInLifeOrderAndStartOnce) {
    Object* o = world.CreateObject("a");
    o->AddComponent<Tracer>("a");
    world.Step();
    world.Step();
    // Each step gives one FixedUpdate and then one Update; the second step adds no further Awake
    // or Start.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.Start", "a.Fixed", "a.Update",
                                               "a.Fixed", "a.Update"}));
}

TEST_F(WorldTest, InactiveObjectStartsWhenActivated) {
    Object* o = world.CreateObject("a");
    // Switched off before the component is added, which shows that Awake runs even on an inactive
    // object while Start waits for activation.
    o->SetActive(false);
    o->AddComponent<Tracer>("a");
    world.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake"}));
    o->SetActive(true);
    world.Step();
    EXPECT_EQ(trace[1], "a.Start");
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheStepAndRefsGoEmpty) {
    Object* o = world.CreateObject("victim");
    o->AddComponent<Tracer>("v");
    engine::Ref<Object> ref(o);
    world.Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(trace.back(), "v.Destroy");
    EXPECT_EQ(world.Find("victim"), nullptr);
}

TEST_F(WorldTest, DelayedDestroyCountsScaledTime) {
    Object* o = world.CreateObject("later");
    engine::Ref<Object> ref(o);
    world.Destroy(o, 0.5f);
    // The delay of 0.5 seconds is 20 steps, so after 19 the object has one to go. The 50 steps at
    // time scale 0 count for nothing, and the first step after them ends it.
    for (int i = 0; i < 19; ++i) world.Step();
    EXPECT_TRUE(ref);
    world.timeScale = 0;
    for (int i = 0; i < 50; ++i) world.Step();
    EXPECT_TRUE(ref) << "a time scale of 0 freezes the delay";
    world.timeScale = 1;
    world.Step();
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, WaitsEndOnExactStepsAndResumeInTheOrderTheyBegan) {
    std::vector<std::string> log;
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    w->log = &log;
    world.Step();
    // Started at step 1, the 1.5 seconds are 60 steps and end at step 61; the 1 second below is 40
    // steps and ends at 41.
    w->StartCoroutine(w->Wait("long", 1.5f));
    w->StartCoroutine(w->Wait("first", 1.0f));
    for (int i = 0; i < 20; ++i) world.Step();
    // Begun at step 21 and lasting 20 steps, this wait also ends at step 41.
    w->StartCoroutine(w->Wait("second", 0.5f));
    for (int i = 0; i < 45; ++i) world.Step();
    // "first" and "second" end in the same frame: "first" began to wait earlier.
    EXPECT_EQ(log, (std::vector<std::string>{"first@41", "second@41", "long@61"}));
}

TEST_F(WorldTest, WaitsEndingTogetherResumeInTheOrderTheyBeganNotTheOrderTheRoutinesStarted) {
    struct TwoWaits : engine::Component {
        std::vector<std::string>* log = nullptr;
        engine::Routine Run(std::string label, float first, float second) {
            co_await engine::WaitForSeconds(first);
            // A second wait of 0 is skipped altogether, so such a routine waits just once.
            if (second > 0) co_await engine::WaitForSeconds(second);
            log->push_back(label);
        }
    };
    std::vector<std::string> log;
    auto* w = world.CreateObject("w")->AddComponent<TwoWaits>();
    w->log = &log;
    world.Step();
    // "late" starts first but begins its last wait half a second after "early" began its only one.
    w->StartCoroutine(w->Run("late", 0.5f, 0.5f));
    // Both end at step 41, but this wait began at step 1 and the last wait of "late" at step 21,
    // so this one resumes first.
    w->StartCoroutine(w->Run("early", 1.0f, 0));
    for (int i = 0; i < 41; ++i) world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "late"}));
}

// A wait that ends while its owner's object is inactive holds the routine until the object is
// active again; the routines of others go on meanwhile, and one stopped while it waits never runs.
TEST_F(WorldTest, AWaitEndedWhileItsOwnerIsInactiveResumesOnceItIsActive) {
    std::vector<std::string> log;
    Object* held = world.CreateObject("held");
    Object* stopped = world.CreateObject("stopped");
    auto* h = held->AddComponent<Waiter>();
    auto* other = world.CreateObject("other")->AddComponent<Waiter>();
    auto* s = stopped->AddComponent<Waiter>();
    for (auto* w : {h, other, s}) w->log = &log;
    world.Step();
    h->StartCoroutine(h->Wait("held", 0.25f));
    s->StartCoroutine(s->Wait("stopped", 0.5f));
    other->StartCoroutine(other->Wait("other", 0.5f));
    // The wait of 10 steps is over at step 11, but the object stays inactive through step 31. The
    // routine therefore resumes at step 32, the first step after activation.
    held->SetActive(false);
    // Its wait would end at step 21 together with that of "other", but the object is gone by then,
    // so nothing of it reaches the log.
    world.Destroy(stopped);
    for (int i = 0; i < 30; ++i) world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"other@21"}));
    held->SetActive(true);
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"other@21", "held@32"}));
}

TEST_F(WorldTest, WaitUntilResumesTheFrameAfterItsConditionHolds) {
    struct Poller : engine::Component {
        bool go = false, done = false;
        engine::Routine Run() {
            // The condition is asked again each frame, so setting the flag between two steps is
            // enough to let the next step resume the routine.
            co_await engine::WaitUntil([this] { return go; });
            done = true;
        }
    };
    auto* p = world.CreateObject("p")->AddComponent<Poller>();
    p->StartCoroutine(p->Run());
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_FALSE(p->done);
    p->go = true;
    world.Step();
    EXPECT_TRUE(p->done);
}

// A condition that starts routines as it is asked grows the list of routines being looked at;
// those it started wait their frame and then run.
TEST_F(WorldTest, AConditionMayStartRoutines) {
    struct Starter : engine::Component {
        int asked = 0, ran = 0;
        bool done = false;
        engine::Routine Child() {
            co_await engine::NextFrame();
            ++ran;
        }
        engine::Routine Run() {
            // Asked first as the routine starts, then by the frame.
            co_await engine::WaitUntil([this] {
                // Answering false at first makes the routine really wait, so the children are
                // started from within the frame's pass over the routines and not from the first
                // StartCoroutine.
                if (++asked == 1) return false;
                for (int i = 0; i < 100; ++i) StartCoroutine(Child());
                return true;
            });
            done = true;
        }
    };
    auto* s = world.CreateObject("s")->AddComponent<Starter>();
    s->StartCoroutine(s->Run());
    world.Step();
    world.Step();
    world.Step();
    EXPECT_TRUE(s->done);
    EXPECT_EQ(s->ran, 100);
    // Finished routines leave the count: neither the starter nor its 100 children remain.
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(WorldTest, RoutinesEndWithTheirComponent) {
    std::vector<std::string> log;
    Object* o = world.CreateObject("w");
    auto* w = o->AddComponent<Waiter>();
    w->log = &log;
    world.Step();
    // The wait needs 4 steps, while the object is destroyed at the end of the first, so the
    // routine is stopped in mid-wait.
    w->StartCoroutine(w->Wait("never", 0.1f));
    world.Destroy(o);
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

// A component counts its routines in 8 bits; one with more of them than that at once must
// still have every one stopped with it.
TEST_F(WorldTest, RoutinesBeyondTheCountOfAComponentEndWithIt) {
    std::vector<std::string> log;
    Object* o = world.CreateObject("w");
    auto* w = o->AddComponent<Waiter>();
    w->log = &log;
    world.Step();
    // 65536 is a multiple of 256, so a counter of 8 bits that simply wrapped would read 0, as if
    // the component had no routines to stop.
    const int many = 1 << 16;
    for (int i = 0; i < many; ++i) w->StartCoroutine(w->Wait("never", 0.1f));
    EXPECT_EQ(world.RunningRoutineCount(), size_t(many));
    world.Destroy(o);
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(WorldTest, ScenesMatchWithoutCaseAndKeepSurvivors) {
    // Registration is static and belongs to no single world, so the builder reaches the world
    // being filled through World::Current().
    World::RegisterScene("test_scene_a",
                         [](const std::string&) { World::Current().CreateObject("from_a"); });
    World::RegisterScene("test_scene_b",
                         [](const std::string&) { World::Current().CreateObject("from_b"); });
    // The name matches despite its case, and the active scene then reports the registered
    // spelling, not the one asked for.
    ASSERT_TRUE(world.LoadSceneNow("TEST_Scene_A"));
    EXPECT_EQ(world.activeSceneName(), "test_scene_a");
    Object* keeper = world.CreateObject("keeper");
    world.DontDestroyOnLoad(keeper);
    world.LoadScene("test_scene_b");
    EXPECT_NE(world.Find("from_a"), nullptr) << "a load takes effect at the end of the frame";
    world.Step();
    EXPECT_EQ(world.Find("from_a"), nullptr);
    EXPECT_NE(world.Find("from_b"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_FALSE(world.LoadSceneNow("no_such_scene"));
}

TEST_F(WorldTest, AsyncLoadIsDoneAfterTheFrameAndSignalsTheScene) {
    World::RegisterScene("test_scene_async",
                         [](const std::string&) { World::Current().CreateObject("async_object"); });
    std::vector<std::string> loaded;
    // The callback receives the registered name too, although the load below asks for it in mixed
    // case.
    world.sceneLoaded.push_back([&](const std::string& name) { loaded.push_back(name); });
    auto op = world.LoadSceneAsync("Test_Scene_Async");
    EXPECT_FALSE(op->isDone);
    world.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(world.Find("async_object"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"test_scene_async"}));
    EXPECT_GE(world.activeSceneBuildIndex(), 0);
}

TEST_F(WorldTest, ASceneStartsWithTimeRunningUnlessItFreezesItself) {
    World::RegisterScene("test_scene_plain", [](const std::string&) {});
    World::RegisterScene("test_scene_frozen",
                         [](const std::string&) { engine::Time::SetTimeScale(0); });
    world.timeScale = 0;
    // The load is carried out at the end of the step even though time is frozen when it is asked
    // for.
    world.LoadScene("test_scene_plain");
    world.Step();
    EXPECT_EQ(world.timeScale, 1) << "the freeze of the scene left behind";
    world.timeScale = 0.1f;
    ASSERT_TRUE(world.LoadSceneNow("test_scene_plain"));
    EXPECT_EQ(world.timeScale, 1);
    // The scale must be reset before the builder runs; reset afterwards, it would wipe out the 0
    // the scene sets for itself.
    ASSERT_TRUE(world.LoadSceneNow("test_scene_frozen"));
    EXPECT_EQ(world.timeScale, 0) << "a scene may freeze itself as it is built";
}

TEST_F(WorldTest, SceneObjectsAllExistBeforeAnyWakes) {
    struct Finder : engine::Component {
        bool sawLater = false;
        void Awake() override { sawLater = World::Current().Find("later") != nullptr; }
    };
    Finder* finder = nullptr;
    World::RegisterScene("test_scene_awake", [&](const std::string&) {
        // The component is added before "later" exists, so its Awake can find that object only if
        // waking is held back until the builder has returned.
        finder = World::Current().CreateObject("first")->AddComponent<Finder>();
        World::Current().CreateObject("later");
    });
    ASSERT_TRUE(world.LoadSceneNow("test_scene_awake"));
    EXPECT_TRUE(finder->sawLater);
}

TEST_F(WorldTest, FindObjectOfTypeSkipsInactiveAndDestroyed) {
    Object* a = world.CreateObject("a");
    a->AddComponent<Tracer>("a");
    Object* b = world.CreateObject("b");
    auto* tb = b->AddComponent<Tracer>("b");
    a->SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Tracer>(), tb);
    // With b destroyed, a still exists but is inactive, so the lookup finds nothing.
    world.Destroy(b);
    world.Step();
    EXPECT_EQ(world.FindObjectOfType<Tracer>(), nullptr);
}

struct Plain : engine::Component {};
struct Findable : engine::Component {};
// Declaring FoundAs puts the component among the answers for Findable, and a lookup by its own
// type still finds it.
struct FoundAsFindable : Findable {
    using FoundAs = Findable;
};

// A type's list is made at its first lookup: asked before or after the components exist, the
// answers are the same, in creation order, also for a component added later to an older object.
TEST_F(WorldTest, LookupsAnswerAlikeWhetherFirstAskedBeforeOrAfter) {
    for (const bool askedFirst : {true, false}) {
        SCOPED_TRACE(askedFirst ? "asked before" : "asked after");
        // A fresh world for each round, so no list made in the round before can affect the
        // answers.
        World w;
        if (askedFirst) {
            EXPECT_EQ(w.CountObjectsOfType<Plain>(), 0);
            EXPECT_EQ(w.FindObjectOfType<Findable>(), nullptr);
        }
        Object* older = w.CreateObject("older");
        Object* newer = w.CreateObject("newer");
        // The newer object gets its component first, so the expected order follows the creation of
        // the components and not of their objects.
        auto* first = newer->AddComponent<Plain>();
        auto* second = older->AddComponent<Plain>();
        auto* interfaceOnly = newer->AddComponent<FoundAsFindable>();
        auto* exact = older->AddComponent<Findable>();
        EXPECT_EQ(w.FindObjectsOfType<Plain>(), (std::vector<Plain*>{first, second}));
        EXPECT_EQ(w.FindObjectsOfType<Findable>(), (std::vector<Findable*>{interfaceOnly, exact}));
        EXPECT_EQ(w.FindObjectOfType<FoundAsFindable>(), interfaceOnly);
        // Takes both components of this object out of their lists, leaving those of the older one.
        w.Destroy(newer);
        w.Step();
        EXPECT_EQ(w.FindObjectsOfType<Plain>(), (std::vector<Plain*>{second}));
        EXPECT_EQ(w.FindObjectOfType<Findable>(), exact);
    }
}

TEST_F(WorldTest, SlowFrameRunsAtMostTheCapOfSteps) {
    world.Frame(1.0);  // 40 steps due
    EXPECT_EQ(world.fixedStepCount(), engine::kMaxStepsPerFrame);
    // The steps beyond the cap are dropped, not owed: a frame of one fixed step then runs exactly
    // one more.
    world.Frame(engine::kFixedStep);
    EXPECT_EQ(world.fixedStepCount(), engine::kMaxStepsPerFrame + 1);
}

}  // namespace
