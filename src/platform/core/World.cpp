/*
 * Owns the objects of a running game and drives them frame by frame. Frame advances the clocks,
 * then runs Starts, fixed steps, Updates, routines and LateUpdates, and last applies destroys and
 * a requested scene load. Objects are destroyed in two stages: DestroyNow marks them dead and
 * empties their handles, and Compact later frees the memory, so raw pointers in the update, timer
 * and type lists stay valid in between. Scene loads clear the old objects and run a registered
 * builder, with Awake held back by the instantiating_ counter until the whole scene exists.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/core/Input.h"
#include "platform/core/ListRoom.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace engine {
namespace {
// The newest world is the current one, and its destructor puts back the one before it, so nested
// worlds must be destroyed in the reverse order of their making.
World* gCurrent = nullptr;
// Waits in scaled seconds end when the clock is within this of their end, so a sum of
// 0.025 s frames reaches 1.5 s on exactly the 60th frame despite float rounding.
constexpr double kWaitSlack = 1e-6;

// The order of the timers' heap: the earliest end on top.
constexpr auto LaterTimer = [](const auto& a, const auto& b) { return a.due > b.due; };

std::string Lower(std::string s) {
    // tolower is undefined for a negative char, so bytes above 127 go through unsigned char first.
    for (auto& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}
}  // namespace

World::World() {
    previous_ = gCurrent;
    gCurrent = this;
    physics_.wake = [this](Component* c) { Wake(c); };
}

// Coroutine frames go first, while the components their locals may refer to still exist. gCurrent
// is put back last, so OnDestroy handlers and destructors of objects still find this world through
// Current().
World::~World() {
    for (auto& slot : routines_)
        if (slot->handle) slot->handle.destroy();
    routines_.clear();
    for (auto& o : objects_)
        for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->OnDestroy();
    physics_.Clear();
    objects_.clear();
    gCurrent = previous_;
}

World& World::Current() {
    return *gCurrent;
}
bool World::HasCurrent() {
    return gCurrent != nullptr;
}

Object* World::CreateObject(const std::string& name, Vec3 position) {
    return CreateObject(Name(name), position);
}

Object* World::CreateObject(Name name, Vec3 position) {
    auto o = std::make_unique<Object>(name);
    o->world_ = this;
    o->id_ = nextObjectId_++;
    o->position_ = position;
    o->previousPosition_ = position;
    o->activeInHierarchy_ = true;
    Object* raw = o.get();
    objects_.push_back(std::move(o));
    return raw;
}

// Components added by the build function queue for Awake until the outermost call ends. A prefab
// that instantiates another raises the counter to 2; the inner call brings it back to 1 and wakes
// nothing, and the outer one reaches 0 and wakes both. Inside a scene builder the counter starts
// at 1, so waking waits for RunBuilder.
Object* World::Instantiate(const Prefab* prefab, Vec3 position, Object* parent) {
    if (!prefab) return nullptr;
    Object* o = CreateObject(prefab->name, position);
    if (parent) o->SetParent(parent);
    ++instantiating_;
    if (prefab->build) prefab->build(*o);
    --instantiating_;
    if (instantiating_ == 0) AwakePending();
    return o;
}

void World::AwakePending() {
    // Awake may instantiate more; those join the queue and wake in the same pass.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (c->awoken_ || c->object_->IsDestroyed()) continue;
        // Set before the call because an Awake may itself call Instantiate, which runs this
        // function again on the same queue from its start. The flag keeps that inner pass from
        // waking this component twice; the inner pass then clears the queue, which ends the outer
        // loop.
        c->awoken_ = true;
        c->Awake();
    }
    pendingAwake_.clear();
    GiveBackRoom(pendingAwake_);
}

// Numbers the component, enters it in the passes its hooks ask for and queues its Start. A type
// list is extended only if ComponentsOfType has already built it; otherwise the first query finds
// the component by scanning. The alias is recorded either way, so that such a later scan knows
// which classes to include.
void World::OnComponentAdded(Component* c, const std::type_index& type,
                             const std::type_index& alsoFoundAs) {
    c->order_ = nextOrder_++;
    if (c->hooks_ & Component::kFixedUpdate) fixedUpdates_.Add(c);
    if (c->hooks_ & Component::kUpdate) updates_.Add(c);
    if (c->hooks_ & Component::kLateUpdate) lateUpdates_.push_back(c);
    if (auto it = byType_.find(type); it != byType_.end()) it->second.push_back(c);
    if (alsoFoundAs != type) {
        const std::pair<std::type_index, std::type_index> alias{type, alsoFoundAs};
        if (std::find(foundAs_.begin(), foundAs_.end(), alias) == foundAs_.end())
            foundAs_.push_back(alias);
        if (auto it = byType_.find(alsoFoundAs); it != byType_.end()) it->second.push_back(c);
    }
    pendingStart_.push_back(c);
    if (instantiating_ > 0) {
        pendingAwake_.push_back(c);
    } else {
        c->awoken_ = true;
        c->Awake();
    }
}

// The first query for a type scans the objects and keeps the result; later additions are appended
// by OnComponentAdded. Since order_ only grows, appending keeps the list sorted. Components of
// destroyed objects stay in the list until Compact, so a caller must be ready to meet them.
const std::vector<Component*>& World::ComponentsOfType(const std::type_index& type) const {
    if (auto it = byType_.find(type); it != byType_.end()) return it->second;
    // The classes found as this type: itself and those that name it as their FoundAs.
    std::vector<std::type_index> classes{type};
    for (const auto& [cls, alias] : foundAs_)
        if (alias == type) classes.push_back(cls);
    std::vector<Component*> found;
    for (const auto& o : objects_) {
        if (o->IsDestroyed()) continue;
        for (const auto& c : o->components()) {
            const Component& component = *c;
            if (std::find(classes.begin(), classes.end(), std::type_index(typeid(component))) !=
                classes.end())
                found.push_back(c.get());
        }
    }
    // A component added to an older object comes later than the objects after it.
    std::sort(found.begin(), found.end(),
              [](const Component* a, const Component* b) { return a->order() < b->order(); });
    return byType_.emplace(type, std::move(found)).first->second;
}

void World::Sleep(Component* c, const Aabb& box) {
    if (c->asleep_ || c->object_->IsDestroyed()) return;
    const int ticket = physics_.Watch(box, c);
    // The component has no room for a ticket this large, so the watch is given up and the
    // component simply stays awake.
    if (ticket >= Component::kTicketLimit) {
        physics_.Unwatch(ticket);
        return;
    }
    c->asleep_ = true;
    c->sleepTicket_ = ticket;
    if (c->hooks_ & Component::kFixedUpdate) fixedUpdates_.Asleep(c);
    if (c->hooks_ & Component::kUpdate) updates_.Asleep(c);
}

// Takes the component back into its passes, either on request or when physics calls the wake hook
// set in the constructor. The flag is cleared first, so a repeated call does nothing.
void World::Wake(Component* c) {
    if (!c->asleep_) return;
    c->asleep_ = false;
    physics_.Unwatch(c->sleepTicket_);
    c->sleepTicket_ = -1;
    if (c->object_->IsDestroyed()) return;
    if (c->hooks_ & Component::kFixedUpdate) fixedUpdates_.Woken(c);
    if (c->hooks_ & Component::kUpdate) updates_.Woken(c);
}

void World::OnObjectActiveChanged(Object* o) {
    if (Collider* c = o->collider_) {
        if (c->IsActiveAndEnabled())
            physics_.Add(c);
        else
            physics_.Remove(c);
    }
    for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->OnActiveChanged();
}

// Nothing is destroyed here: the object goes on living until the next ApplyDestroys, after the
// current fixed step or near the end of the frame. A delay counts scaled time and holds a Ref, so
// an object that goes earlier leaves a harmless empty entry. The pendingDestroy_ flag keeps an
// object from being queued twice.
void World::Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    if (delaySeconds > 0) {
        delayedDestroy_.push_back({Ref<Object>(object), time_ + delaySeconds});
        return;
    }
    if (object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    pendingDestroy_.push_back(object);
}

void World::DontDestroyOnLoad(Object* object) {
    if (object) object->dontDestroyOnLoad = true;
}

// Scans the objects in the order of their creation, so the oldest active match wins.
Object* World::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->IsDestroyed() && o->name == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

Object* World::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (!o->IsDestroyed() && o->tag == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<Object*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->IsDestroyed() && o->tag == tag && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

void World::Frame(double unscaledSeconds) {
    ++frameCount_;
    unscaledDeltaTime_ = float(unscaledSeconds);
    unscaledTime_ += unscaledSeconds;
    deltaTime_ = float(unscaledSeconds * timeScale);
    time_ += unscaledSeconds * timeScale;
    accumulator_ += unscaledSeconds * timeScale;

    for (auto& hook : startOfFrame) hook();
    RunStarts();
    int steps = 0;
    // The 1e-9 lets a sum that rounding left just short of a step still count as one, and the
    // clamp below removes the tiny negative rest. After kMaxStepsPerFrame steps the remaining time
    // is dropped, so one slow frame cannot load the following ones with ever more steps. With
    // timeScale 0 the accumulator does not grow, but Update still runs.
    while (accumulator_ >= kFixedStep - 1e-9) {
        if (steps == kMaxStepsPerFrame) {
            accumulator_ = 0;
            break;
        }
        accumulator_ -= kFixedStep;
        if (accumulator_ < 0) accumulator_ = 0;
        RunFixedStep();
        ++steps;
    }

    RunStarts();
    DispatchMouseOver();
    updates_.Pass([](Component* c) {
        if (c->started_ && c->IsActiveAndEnabled()) c->Update();
    });
    animationClocks_.Advance(deltaTime_);
    ResumeRoutines();
    // The count is taken up front, so a component added by a LateUpdate waits for the next frame's
    // pass.
    for (size_t i = 0, n = lateUpdates_.size(); i < n; ++i) {
        Component* c = lateUpdates_[i];
        if (c->started_ && c->IsActiveAndEnabled()) c->LateUpdate();
    }
    ApplyDelayedDestroys();
    ApplyDestroys();
    ReapRoutines();
    for (auto& hook : endOfFrame) hook();
    ApplySceneLoad();
    Input::EndFrame();
}

void World::RunStarts() {
    // Components made by a Start run their own Start in the same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_) {
            pendingStart_[i] = nullptr;
            continue;
        }
        // An inactive component keeps its place in the queue and gets its Start in the first pass
        // that finds it active. Finished entries are set to null, not erased, so the indices hold
        // while a Start appends more.
        if (!c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        pendingStart_[i] = nullptr;
        c->Start();
    }
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr),
                        pendingStart_.end());
    GiveBackRoom(pendingStart_);
}

void World::RunFixedStep() {
    inFixedStep_ = true;
    fixedUpdates_.Pass([](Component* c) {
        if (c->started_ && c->IsActiveAndEnabled()) c->FixedUpdate();
    });
    physics_.RunOverlapPass();
    inFixedStep_ = false;
    ++fixedStepCount_;
    // Destroys are applied after each step, so a following step in the same frame no longer meets
    // those objects and already has the Starts of new ones behind it.
    ApplyDestroys();
    RunStarts();
}

void World::DispatchMouseOver() {
    // A pointer override is already in world coordinates, so it needs no screenToWorld and takes
    // precedence over the real pointer.
    if (!screenToWorld && !Input::HasWorldPointerOverride()) return;
    if (pointerOverUi && pointerOverUi()) return;
    const Vec2 p = Input::HasWorldPointerOverride()
                       ? Vec2{Input::WorldPointerX(), Input::WorldPointerY()}
                       : screenToWorld(Input::PointerX(), Input::PointerY());
    auto hits = physics_.OverlapPoint(p);
    if (hits.empty()) return;
    Object& target = hits.front()->gameObject();
    for (size_t i = 0; i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        if (c->started_ && c->IsActiveAndEnabled()) c->OnMouseOver();
    }
}

// Takes over the coroutine frame and runs it to its first wait before returning. The slot must be
// in the promise before the first resume, since a wait records itself there. Afterwards a wait of
// seconds is already among the timers through OnRoutineWait, and other waits are put in watched_.
void World::StartRoutine(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return;
    auto slot = std::make_unique<RoutineSlot>();
    RoutineSlot* s = slot.get();
    s->handle = h;
    s->owner = owner;
    h.promise().slot = s;
    routines_.push_back(std::move(slot));
    // The count sticks once it reaches kManyRoutines, because the true number is then unknown.
    // StopRoutines uses it just to skip its search at 0, so a stuck count costs a search but
    // misses no routine.
    if (owner->routineCount_ != Component::kManyRoutines) ++owner->routineCount_;
    s->running = true;
    h.resume();
    s->running = false;
    if (h.done())
        EndRoutine(*s);
    else if (!s->timed)
        watched_.push_back(s);
}

void World::OnRoutineWait(RoutineSlot& slot) {
    timers_.push_back({slot.resumeAt, &slot});
    std::push_heap(timers_.begin(), timers_.end(), LaterTimer);
    slot.timed = true;
}

// Marks the routine as ended and leaves its frame to ReapRoutines, because a routine may stop
// itself, and a frame must not be destroyed while it is executing.
void World::EndRoutine(RoutineSlot& slot) {
    if (!slot.alive) return;
    // The owner lives while its routines do: destroying it stops them first.
    slot.alive = false;
    if (slot.owner->routineCount_ != Component::kManyRoutines) --slot.owner->routineCount_;
    ++endedRoutines_;
}

void World::StopRoutines(Component* owner) {
    if (owner->routineCount_ == 0) return;
    for (auto& s : routines_)
        if (s->owner == owner) EndRoutine(*s);
}

size_t World::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& s : routines_)
        if (s->alive) ++n;
    return n;
}

// Works in three steps: timers that have run out move to watched_, the routines whose wait is over
// are collected, and these are resumed in the order in which their waits began. Collecting before
// resuming keeps a routine from running twice in one frame when its next wait is already over.
void World::ResumeRoutines() {
    const double now = time_ + kWaitSlack;
    // Waits of seconds that have ended join the routines looked at.
    while (!timers_.empty() && timers_.front().due <= now) {
        std::pop_heap(timers_.begin(), timers_.end(), LaterTimer);
        RoutineSlot* s = timers_.back().slot;
        timers_.pop_back();
        s->timed = false;
        if (s->alive) watched_.push_back(s);
    }
    std::vector<RoutineSlot*>& due = dueRoutines_;
    due.clear();
    // By index: a condition may start a routine, which joins the list while it is read.
    size_t kept = 0;
    for (size_t i = 0; i < watched_.size(); ++i) {
        RoutineSlot* s = watched_[i];
        if (!s->alive) continue;
        // Closes up the list in place: kept is at most i, so no unread entry is overwritten. A
        // routine whose owner is inactive stays listed and is looked at again next frame.
        watched_[kept++] = s;
        if (s->running || !s->owner->IsActiveAndEnabled()) continue;
        bool ready = false;
        switch (s->wait) {
            case WaitKind::Seconds:
                ready = now >= s->resumeAt;
                break;
            case WaitKind::NextFrame:
                // A wait begun in frame 7 is not over in frame 7 and ends in frame 8.
                ready = s->waitFrame < frameCount_;
                break;
            case WaitKind::Until:
                ready = s->until && s->until();
                break;
            case WaitKind::None:
                ready = true;
                break;
        }
        if (ready) due.push_back(s);
    }
    watched_.resize(kept);
    std::sort(due.begin(), due.end(),
              [](RoutineSlot* a, RoutineSlot* b) { return a->waitSeq < b->waitSeq; });
    for (RoutineSlot* s : due) {
        // A routine resumed earlier in this loop may have stopped this one. The old wait is
        // cleared before the resume, because the routine writes its next wait into the same fields
        // while it runs.
        if (!s->alive) continue;
        s->wait = WaitKind::None;
        s->until = nullptr;
        s->running = true;
        s->handle.resume();
        s->running = false;
        if (s->handle.done()) EndRoutine(*s);
    }
    // Those that went on to wait some seconds wait among the timers now.
    if (!due.empty())
        std::erase_if(watched_, [](const RoutineSlot* s) { return !s->alive || s->timed; });
    due.clear();
    GiveBackRoom(due);
}

void World::ReapRoutines() {
    if (endedRoutines_ == 0) return;
    // A stopped routine that is still executing must keep its frame, so it is passed over here and
    // counted again at the end for a later sweep.
    auto dead = [](const RoutineSlot* s) { return !s->alive && !s->running; };
    // No list may keep a slot about to be freed.
    std::erase_if(watched_, dead);
    if (std::any_of(routines_.begin(), routines_.end(),
                    [&](const auto& s) { return dead(s.get()) && s->timed; })) {
        std::erase_if(timers_, [&](const Timer& t) { return dead(t.slot); });
        // Erasing from the middle breaks the heap order that pop_heap relies on, so the heap is
        // built anew.
        std::make_heap(timers_.begin(), timers_.end(), LaterTimer);
    }
    size_t kept = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& s = routines_[i];
        if (dead(s.get())) {
            if (s->handle) s->handle.destroy();
            continue;
        }
        if (kept != i) routines_[kept] = std::move(s);
        ++kept;
    }
    routines_.resize(kept);
    // A routine that ended while it ran is swept next time.
    endedRoutines_ = 0;
    for (auto& s : routines_)
        if (!s->alive) ++endedRoutines_;
}

void World::ApplyDelayedDestroys() {
    for (size_t i = 0; i < delayedDestroy_.size();) {
        auto& d = delayedDestroy_[i];
        if (!d.object) {
            delayedDestroy_.erase(delayedDestroy_.begin() + long(i));
        } else if (time_ + kWaitSlack >= d.due) {
            Destroy(d.object.get());
            delayedDestroy_.erase(delayedDestroy_.begin() + long(i));
        } else {
            ++i;
        }
    }
}

void World::ApplyDestroys() {
    // An OnDestroy may queue further objects, so batches are taken until none is left. Parents are
    // kept as raw pointers during a batch; one that died in it is still readable, because memory
    // is freed by Compact below.
    while (!pendingDestroy_.empty()) {
        auto list = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // A thousand elements of one parent (the editor's board) going at once would each
        // search and close up the parent's list.
        sweepingParents_ = true;
        for (Object* o : list) DestroyNow(o);
        sweepingParents_ = false;
        std::sort(parentsToSweep_.begin(), parentsToSweep_.end());
        parentsToSweep_.erase(std::unique(parentsToSweep_.begin(), parentsToSweep_.end()),
                              parentsToSweep_.end());
        for (Object* parent : parentsToSweep_)
            if (!parent->IsDestroyed())
                std::erase_if(parent->ChildList(),
                              [](const Object* c) { return c->IsDestroyed(); });
        parentsToSweep_.clear();
    }
    // The lists are swept once the dead make up a quarter of the objects, so a step that
    // removes one element costs that element, not the whole scene.
    if (deadObjects_ > 0 && deadObjects_ * 4 >= objects_.size()) Compact();
}

// Destroys the children first, from the back, so that a child removing itself from the list does
// not shift those still to come. OnDestroy runs while the object still counts as alive and its
// handles still work; after that the life token is released and each Ref to it reads as empty.
void World::DestroyNow(Object* o) {
    if (o->IsDestroyed()) return;
    // A child leaves its parent's list as it goes.
    for (size_t i = o->children().size(); i-- > 0;) DestroyNow(o->children()[i]);
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        StopRoutines(c);
        c->OnDestroy();
        if (c->asleep_) {
            physics_.Unwatch(c->sleepTicket_);
            c->asleep_ = false;
        }
    }
    if (o->parent_) {
        if (sweepingParents_)
            parentsToSweep_.push_back(o->parent_);
        else
            std::erase(o->parent_->ChildList(), o);
        o->parent_ = nullptr;
    }
    for (Object* child : o->children()) child->parent_ = nullptr;
    o->children_.reset();
    LifeTable::Release(o->lifeSlot_);
    o->destroyed_ = true;
    ++deadObjects_;
}

// Frees the dead objects for good. Every list that holds component pointers is swept first, since
// the test reads the component's object and would touch freed memory if objects_ were emptied
// earlier.
void World::Compact() {
    deadObjects_ = 0;
    auto deadComp = [](Component* c) { return c->gameObject().IsDestroyed(); };
    lateUpdates_.erase(std::remove_if(lateUpdates_.begin(), lateUpdates_.end(), deadComp),
                       lateUpdates_.end());
    fixedUpdates_.Sweep(deadComp);
    updates_.Sweep(deadComp);
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [&](Component* c) { return c && deadComp(c); }),
                        pendingStart_.end());
    for (auto& [type, list] : byType_)
        list.erase(std::remove_if(list.begin(), list.end(), deadComp), list.end());
    // Routines of dead owners were stopped; drop them before their owners' memory goes.
    ReapRoutines();
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(),
                       [](const std::unique_ptr<Object>& o) { return o->IsDestroyed(); }),
        objects_.end());
}

std::vector<World::SceneEntry>& World::Scenes() {
    // A local static is made on first use, so scenes can be registered from other files' static
    // initialisers. The registry is shared by all worlds.
    static std::vector<SceneEntry> scenes;
    return scenes;
}

std::vector<World::PrefixEntry>& World::Prefixes() {
    static std::vector<PrefixEntry> prefixes;
    return prefixes;
}

// Names are matched without regard to case. Registering a known name again swaps the builder but
// keeps the first spelling and the scene's index.
void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& s : Scenes())
        if (Lower(s.name) == Lower(name)) {
            s.builder = std::move(builder);
            return;
        }
    Scenes().push_back({name, std::move(builder)});
}

// The prefix is stored in lower case and compared with the lowered name, so "Level" covers
// "LEVEL3", while the callbacks get the name as the caller wrote it. Without an exists function
// the prefix accepts whatever name begins with it.
void World::RegisterScenePrefix(const std::string& prefix,
                                std::function<bool(const std::string&)> builder,
                                std::function<bool(const std::string&)> exists) {
    Prefixes().push_back({Lower(prefix), std::move(builder), std::move(exists)});
}

bool World::SceneExists(const std::string& name) {
    const std::string lower = Lower(name);
    for (auto& s : Scenes())
        if (Lower(s.name) == lower) return true;
    for (auto& entry : Prefixes())
        if (lower.rfind(entry.prefix, 0) == 0 && (!entry.exists || entry.exists(name))) return true;
    return false;
}

// Records the name for the end of the frame; a later request before then replaces it.
void World::LoadScene(const std::string& name) {
    pendingScene_ = name;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    pendingScene_ = name;
    auto op = std::make_shared<AsyncOperation>();
    pendingAsync_.push_back(op);
    return op;
}

void World::ApplySceneLoad() {
    if (pendingScene_.empty()) return;
    const std::string name = std::move(pendingScene_);
    // Emptied before the load, so that a LoadScene called while the new scene is being built is
    // kept for the next frame.
    pendingScene_.clear();
    LoadSceneNow(name);
    for (auto& op : pendingAsync_) op->isDone = true;
    pendingAsync_.clear();
}

void World::ClearForLoad() {
    // A freeze (the pause, the time challenge's help picture) belongs to the scene that set it:
    // every scene starts with time running.
    timeScale = 1;
    // Looks at root objects alone, as children go with their root: dontDestroyOnLoad on a child
    // does not save it when its root is destroyed.
    for (auto& o : objects_)
        if (!o->IsDestroyed() && !o->parent_ && !o->dontDestroyOnLoad) DestroyNow(o.get());
    pendingDestroy_.clear();
    delayedDestroy_.clear();
    Compact();
}

bool World::LoadSceneNow(const std::string& name) {
    // Checked before anything is cleared, so an unknown name leaves the running scene as it was.
    if (!SceneExists(name)) {
        Log::Error("scene not found: " + name);
        return false;
    }
    ClearForLoad();
    return BuildScene(name);
}

bool World::LoadSceneNow(const std::string& name, const SceneBuilder& builder) {
    ClearForLoad();
    RunBuilder(name, -1, [&] {
        builder(name);
        return true;
    });
    return true;
}

// The active scene is set first, so the builder and the Awakes already see the new name. The
// sceneLoaded callbacks come after the Awakes but before the Starts, which wait for the next
// RunStarts.
void World::RunBuilder(const std::string& name, int index, const std::function<bool()>& build) {
    activeScene_ = name;
    activeSceneIndex_ = index;
    // Like a scene file, every object of the scene exists before any of them wakes.
    ++instantiating_;
    const bool built = build();
    --instantiating_;
    AwakePending();
    if (built)
        for (auto& cb : sceneLoaded) cb(activeScene_);
}

// Full names are tried before prefixes. With three registered scenes these have the indices 0 to
// 2, and a scene built through a prefix gets 3. A prefix builder that returns false passes the
// name on to the next matching prefix.
bool World::BuildScene(const std::string& name) {
    const std::string lower = Lower(name);
    int index = 0;
    for (auto& s : Scenes()) {
        if (Lower(s.name) == lower) {
            RunBuilder(s.name, index, [&] {
                s.builder(s.name);
                return true;
            });
            return true;
        }
        ++index;
    }
    for (auto& entry : Prefixes()) {
        if (lower.rfind(entry.prefix, 0) != 0) continue;
        bool built = false;
        RunBuilder(name, index, [&] { return built = entry.builder(name); });
        if (built) return true;
    }
    Log::Error("scene could not be built: " + name);
    return false;
}

}  // namespace engine
