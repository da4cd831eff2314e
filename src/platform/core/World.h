#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/AnimationClocks.h"
#include "platform/core/HookList.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/core/Routine.h"
#include "platform/physics/Physics.h"

namespace engine {

// One fixed physics step: 40 steps per second, so the time-challenge clock counts seconds.
constexpr double kFixedStep = 0.025;
// A slow frame runs at most this many physics steps and drops the rest, so the game slows
// down instead of spiralling.
constexpr int kMaxStepsPerFrame = 5;

struct AsyncOperation {
    bool isDone = false;
};

using SceneBuilder = std::function<void(const std::string& sceneName)>;

// The running game: every object of the loaded scene and the survivors, the clock, the
// routines, the collision layer and the scene registry. One exists at a time; tests make
// their own.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- objects ---
    Object* CreateObject(const std::string& name, Vec3 position = {});
    Object* CreateObject(Name name, Vec3 position = {});
    // Copies a template at a position, named after the template; null template gives null.
    Object* Instantiate(const Prefab* prefab, Vec3 position = {}, Object* parent = nullptr);
    // Removal takes effect after the current step or frame, or after a delay in scaled time.
    void Destroy(Object* object, float delaySeconds = 0);
    void DontDestroyOnLoad(Object* object);

    // Lookups by the exact class of a component, or by the interface its class names as FoundAs.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    template <class T>
    int CountObjectsOfType() const;
    Object* Find(const std::string& name) const;  // active objects only
    Object* FindWithTag(const std::string& tag) const;
    std::vector<Object*> FindGameObjectsWithTag(const std::string& tag) const;
    size_t ObjectCount() const { return objects_.size() - deadObjects_; }  // living ones
    // Every object, also destroyed ones not yet swept away (IsDestroyed tells them apart).
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    PhysicsWorld& physics() { return physics_; }

    // --- time ---
    float timeScale = 1;
    // Every frame of the windowed loop is exactly one physics step long, as in the headless
    // runner, so a play is recorded or replayed there step for step (the loop reads it).
    bool fixedFrames = false;
    double time() const { return time_; }  // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }
    float deltaTime() const { return inFixedStep_ ? float(kFixedStep) : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    long long frameCount() const { return frameCount_; }
    long long fixedStepCount() const { return fixedStepCount_; }
    bool InFixedStep() const { return inFixedStep_; }
    // The clocks of the animators' time in their states, advanced after each Update pass.
    AnimationClocks& animationClocks() { return animationClocks_; }
    const AnimationClocks& animationClocks() const { return animationClocks_; }
    // Whether the Update pass running now is past the turn of a component of the given creation
    // order (false outside the pass).
    bool UpdatePassHasPassed(unsigned long long order) const { return updates_.HasPassed(order); }
    // Fraction of a physics step banked since the last one, for drawing between two steps.
    float InterpolationAlpha() const { return float(accumulator_ / kFixedStep); }

    // One frame of the given real duration: physics steps that are due, then Update, routines,
    // LateUpdate, deferred destroys and a pending scene load.
    void Frame(double unscaledSeconds);
    // One headless frame of exactly one physics step's length.
    void Step() { Frame(kFixedStep); }

    // --- scenes ---
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    // Builds every scene whose name starts with the prefix and that no exact name matches;
    // the builder returns false when it has no such scene. `exists` tells without building
    // whether the builder has a scene of that name; without it every such name counts.
    static void RegisterScenePrefix(const std::string& prefix,
                                    std::function<bool(const std::string&)> builder,
                                    std::function<bool(const std::string&)> exists = nullptr);
    static bool SceneExists(const std::string& name);
    void LoadScene(const std::string& name);  // at the end of the frame
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    bool LoadSceneNow(const std::string& name);
    // Builds a scene at once under the given name from a builder that is not registered (a
    // board read from a file), so it never hides a registered scene of the same name.
    bool LoadSceneNow(const std::string& name, const SceneBuilder& builder);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneBuildIndex() const { return activeSceneIndex_; }
    std::vector<std::function<void(const std::string&)>> sceneLoaded;

    // --- routines ---
    void StartRoutine(Component* owner, Routine routine);
    void StopRoutines(Component* owner);
    size_t RunningRoutineCount() const;
    unsigned long long NextWaitSeq() { return ++waitSeq_; }
    // Internal: a routine began a wait of some seconds.
    void OnRoutineWait(RoutineSlot& slot);

    // Work at the start of every frame, before anything of the frame runs (delivering the HTTP
    // answers that came in between frames), and at its end (committing preferences, delivering
    // the answers that came in during the frame).
    std::vector<std::function<void()>> startOfFrame;
    std::vector<std::function<void()>> endOfFrame;
    // Tells whether the pointer is over the UI; a pointer on the UI never reaches the board.
    std::function<bool()> pointerOverUi;
    // Converts the pointer's window position to a world point (set by the camera).
    std::function<Vec2(float, float)> screenToWorld;

    // Internal: called by Object.
    void OnComponentAdded(Component* c, const std::type_index& type,
                          const std::type_index& alsoFoundAs);
    void Sleep(Component* c, const Aabb& box);
    void Wake(Component* c);
    void OnObjectActiveChanged(Object* o);

private:
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    static std::vector<SceneEntry>& Scenes();
    struct PrefixEntry {
        std::string prefix;
        std::function<bool(const std::string&)> builder, exists;
    };
    static std::vector<PrefixEntry>& Prefixes();

    void AwakePending();
    void RunStarts();
    void RunFixedStep();
    void DispatchMouseOver();
    void ResumeRoutines();
    void ReapRoutines();
    void ApplyDelayedDestroys();
    void ApplyDestroys();
    void DestroyNow(Object* o);
    void ApplySceneLoad();
    bool BuildScene(const std::string& name);
    void ClearForLoad();
    void RunBuilder(const std::string& name, int index, const std::function<bool()>& build);
    void Compact();

    std::vector<std::unique_ptr<Object>> objects_;
    // Components by the per-frame hook they override, in creation order; the physics steps and
    // the updates leave out those asleep.
    HookList fixedUpdates_, updates_;
    AnimationClocks animationClocks_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    int instantiating_ = 0;
    // Components by exact class, and by the interface a class names as FoundAs, in creation
    // order. A type's list is made at its first lookup, from the objects there are, and kept up
    // from then on: a board's many components of classes nobody looks up are in no list.
    const std::vector<Component*>& ComponentsOfType(const std::type_index& type) const;
    mutable std::unordered_map<std::type_index, std::vector<Component*>> byType_;
    // Each class that names an interface it is also found as, with the interface (a few).
    std::vector<std::pair<std::type_index, std::type_index>> foundAs_;
    std::vector<Object*> pendingDestroy_;
    // While the deferred destroys are applied, the parents whose child lists hold dead children:
    // each list is swept once afterwards instead of searched for every child that goes.
    std::vector<Object*> parentsToSweep_;
    bool sweepingParents_ = false;
    struct Delayed {
        Ref<Object> object;
        double due;
    };
    std::vector<Delayed> delayedDestroy_;
    // Destroyed objects not yet swept out of the lists; they are inert until then.
    size_t deadObjects_ = 0;
    PhysicsWorld physics_;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    // Routines waiting some seconds, by the scaled time their wait ends (a heap, the earliest on
    // top): a frame reads only those that are due. A routine stopped while waiting stays listed,
    // its slot kept, until its time comes or the routines are swept.
    struct Timer {
        double due;
        RoutineSlot* slot;
    };
    std::vector<Timer> timers_;
    // Every other routine still running: waiting for a frame or a condition, or due and waiting
    // for its owner to be active. Looked at every frame.
    std::vector<RoutineSlot*> watched_;
    std::vector<RoutineSlot*> dueRoutines_;
    // Routines ended since the last sweep.
    size_t endedRoutines_ = 0;
    void EndRoutine(RoutineSlot& slot);
    unsigned long long waitSeq_ = 0;
    unsigned long long nextOrder_ = 1;
    unsigned long long nextObjectId_ = 1;

    double time_ = 0, unscaledTime_ = 0, accumulator_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    bool inFixedStep_ = false;
    long long frameCount_ = 0, fixedStepCount_ = 0;

    std::string activeScene_;
    int activeSceneIndex_ = -1;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingAsync_;
    World* previous_ = nullptr;
};

template <class T>
T* World::FindObjectOfType() const {
    for (Component* c : ComponentsOfType(typeid(T)))
        if (!c->gameObject().IsDestroyed() && c->gameObject().ActiveInHierarchy())
            return static_cast<T*>(c);
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : ComponentsOfType(typeid(T)))
        if (!c->gameObject().IsDestroyed() && c->gameObject().ActiveInHierarchy())
            out.push_back(static_cast<T*>(c));
    return out;
}

template <class T>
int World::CountObjectsOfType() const {
    int n = 0;
    for (Component* c : ComponentsOfType(typeid(T)))
        if (!c->gameObject().IsDestroyed() && c->gameObject().ActiveInHierarchy()) ++n;
    return n;
}

// Shorthands used by the game code, reading the current world.
inline Object* Instantiate(const Prefab* prefab, Vec3 position = {}, Object* parent = nullptr) {
    return World::Current().Instantiate(prefab, position, parent);
}
inline void Destroy(Object* object, float delaySeconds = 0) {
    World::Current().Destroy(object, delaySeconds);
}
template <class T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    return World::Current().FindObjectsOfType<T>();
}

class Time {
public:
    static float deltaTime() { return World::Current().deltaTime(); }
    static float fixedDeltaTime() { return float(kFixedStep); }
    static float timeScale() { return World::Current().timeScale; }
    static void SetTimeScale(float s) { World::Current().timeScale = s; }
    static double time() { return World::Current().time(); }
};

class SceneManager {
public:
    static void LoadScene(const std::string& name) { World::Current().LoadScene(name); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
        return World::Current().LoadSceneAsync(name);
    }
    static const std::string& ActiveSceneName() { return World::Current().activeSceneName(); }
    static int ActiveSceneBuildIndex() { return World::Current().activeSceneBuildIndex(); }
};

}  // namespace engine
