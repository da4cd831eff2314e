/*
 * Moves scene objects, keeps parent and child links in step, and passes component requests on to
 * the current World. A move remembers where its physics step began, so that drawing can slide
 * between steps. The effective active flag is cached from the object's own flag and its parent's,
 * so a change of either runs RefreshActive down the subtree.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace engine {

Object::Object(Name n) : name(n) {}

Object::~Object() {
    if (!destroyed_) LifeTable::Release(lifeSlot_);
}

void Object::SetPosition(const Vec3& p) {
    if (position_.ExactlyEquals(p)) return;
    if (world_ && world_->InFixedStep()) {
        // Saves the start point on the first move of a step only: moves from 0 to 1 to 2 within
        // step 7 leave previousPosition_ at 0.
        if (movedInStep_ != world_->fixedStepCount()) {
            previousPosition_ = position_;
            movedInStep_ = world_->fixedStepCount();
        }
    } else {
        movedInStep_ = -1;  // moved between steps: drawn where it is, not slid there
    }
    position_ = p;
    if (collider_ && world_) world_->physics().Moved(collider_);
}

void Object::SetScale(const Vec3& s) {
    if (scale_.ExactlyEquals(s)) return;
    scale_ = s;
    if (collider_ && world_) world_->physics().Moved(collider_);
}

// After a move in step 7 the count is 8, so the saved point is returned; once step 8 passes
// without a move, 7 no longer matches and the object is drawn at rest.
const Vec3& Object::previousPosition() const {
    // The step that ran last has number fixedStepCount() - 1.
    return world_ && movedInStep_ >= 0 && movedInStep_ == world_->fixedStepCount() - 1
               ? previousPosition_
               : position_;
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    RefreshActive();
}

void Object::RefreshActive() {
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Children take only this flag from their parent, so an unchanged value ends the walk here. It
    // must be stored before the loop below, since they read it.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (world_) world_->OnObjectActiveChanged(this);
    for (Object* c : children()) c->RefreshActive();
}

const std::vector<Object*>& Object::children() const {
    static const std::vector<Object*> none;
    return children_ ? *children_ : none;
}

std::vector<Object*>& Object::ChildList() {
    if (!children_) children_ = std::make_unique<std::vector<Object*>>();
    return *children_;
}

void Object::SetParent(Object* newParent) {
    // Setting the same parent again moves the object to the end of its siblings.
    if (parent_) std::erase(parent_->ChildList(), this);
    parent_ = newParent;
    if (parent_) parent_->ChildList().push_back(this);
    RefreshActive();
}

void Object::SetAsLastSibling() {
    if (!parent_) return;
    auto& sib = parent_->ChildList();
    std::erase(sib, this);
    sib.push_back(this);
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children();
    return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Object::RegisterComponent(Component* c, const std::type_index& type,
                               const std::type_index& alsoFoundAs) {
    if (world_) world_->OnComponentAdded(c, type, alsoFoundAs);
}

const Vec3& Component::position() const {
    return object_->position();
}
void Component::SetPosition(const Vec3& p) {
    object_->SetPosition(p);
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    // Set before the hook runs, so that OnEnabledChanged reads the new value.
    enabled_ = e;
    OnEnabledChanged();
}

void Component::SleepUntilChangeIn(const Aabb& box) {
    World::Current().Sleep(this, box);
}
void Component::WakeUp() {
    World::Current().Wake(this);
}

void Component::StartCoroutine(Routine routine) {
    World::Current().StartRoutine(this, std::move(routine));
}
void Component::StopAllCoroutines() {
    World::Current().StopRoutines(this);
}

}  // namespace engine
