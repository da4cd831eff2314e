#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/Routine.h"
#include "platform/core/SlotPool.h"
#include "platform/core/Vec.h"

namespace engine {

class Object;
class Collider;
struct Aabb;

// Behaviour attached to an object. Hooks run in this order of life: Awake (at creation), Start
// (once, before the first update after it is first active), FixedUpdate, Update, LateUpdate,
// the trigger hooks after each physics step, OnDestroy.
class Component {
public:
    virtual ~Component() = default;

    // Components come from the slot pool (see SlotAllocated, which is not a base here: one more
    // base class lengthens the chain every failing dynamic_cast walks).
    static void* operator new(std::size_t size) { return SlotAllocated::operator new(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        SlotAllocated::operator delete(block, size);
    }
    static void* operator new(std::size_t size, std::align_val_t align) {
        return SlotAllocated::operator new(size, align);
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
        SlotAllocated::operator delete(block, size, align);
    }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    // Whether OnTriggerStay can do anything with the other collider. Asked once, when the two
    // begin to overlap; a pair for which no component on either side listens gets no stay calls.
    virtual bool ListensForStay(const Collider& /*other*/) const { return true; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Called every frame while the pointer is over this object's collider (and not over the UI).
    virtual void OnMouseOver() {}
    virtual void OnDestroy() {}

    Object& gameObject() const { return *object_; }
    Object* object() const { return object_; }
    // Shorthands for the object's transform.
    const Vec3& position() const;
    void SetPosition(const Vec3& p);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // The component takes part in the frame: enabled, on an active, living object.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component: it runs at once up to its first wait.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    bool started() const { return started_; }
    // Left out of the physics steps and updates until a change it watches (SleepUntilChangeIn).
    bool asleep() const { return asleep_; }
    unsigned long long order() const { return order_; }

    // The per-frame hooks a component class overrides; the world calls only those.
    enum Hook : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kTriggerStay = 8 };
    unsigned hooks() const { return hooks_; }

protected:
    virtual void OnEnabledChanged() {}
    // The object's ActiveInHierarchy changed (it, or an object above it, was activated or
    // deactivated).
    virtual void OnActiveChanged() {}
    // Leaves the physics steps until a collider enters, leaves or moves within a cell the box
    // touches, or WakeUp: for a component whose FixedUpdate does nothing while that part of the
    // board stays as it is. Called from its own FixedUpdate.
    void SleepUntilChangeIn(const Aabb& box);
    void WakeUp();

private:
    friend class Object;
    friend class World;
    // A routine count that reached this stays there: StopRoutines then always looks.
    static constexpr std::uint8_t kManyRoutines = 0xFF;
    // Sleep tickets below this fit their field; a component whose ticket would not (millions
    // of components asleep at once) stays awake.
    static constexpr int kTicketLimit = 1 << 23;
    Object* object_ = nullptr;
    unsigned long long order_ = 0;
    // These share eight bytes, so that the base takes 32; the flags every update reads are
    // whole bytes, read without masking.
    std::int32_t sleepTicket_ : 24 = -1;
    std::uint32_t hooks_ : 4 = 0;  // the Hook bits
    std::uint32_t awoken_ : 1 = false;
    std::uint8_t routineCount_ = 0;  // routines of this component still running or waiting
    bool enabled_ = true;
    bool started_ = false;
    bool asleep_ = false;
};
// Every element of a board carries several components, so their base stays this small.
static_assert(sizeof(Component) <= 32);

// Which per-frame and stay hooks T overrides (a hook T merely inherits from Component is not
// called).
template <class T>
constexpr unsigned HooksOf() {
    unsigned h = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        h |= Component::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        h |= Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        h |= Component::kLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>)
        h |= Component::kTriggerStay;
    return h;
}

}  // namespace engine
