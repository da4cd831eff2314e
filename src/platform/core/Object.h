#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentList.h"
#include "platform/core/LifeToken.h"
#include "platform/core/Name.h"
#include "platform/core/Ref.h"
#include "platform/core/SlotPool.h"
#include "platform/core/Vec.h"

namespace engine {

class Collider;
class World;

// Collision layers of the board (bit numbers of a layer mask).
namespace Layers {
constexpr int Default = 0;
constexpr int UI = 5;
constexpr int Player = 8;
constexpr int Enemy = 9;
constexpr int Walkable = 10;
constexpr int Lava = 11;
constexpr int kAll = ~0;
constexpr int Mask(int layer) {
    return 1 << layer;
}
}  // namespace Layers

// A scene object: name, tag, layer, active flag, parent and children, transform and components.
class Object final : public SlotAllocated {
public:
    explicit Object(Name name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Name name;
    Name tag;
    int layer = Layers::Default;

    const Vec3& position() const { return position_; }
    void SetPosition(const Vec3& p);
    float rotation() const { return rotation_; }  // degrees about z, counter-clockwise
    void SetRotation(float degrees) { rotation_ = degrees; }
    const Vec3& scale() const { return scale_; }
    void SetScale(const Vec3& s);
    // Position before the last physics step, for drawing between two steps; the current
    // position when the object did not move in that step.
    const Vec3& previousPosition() const;

    bool activeSelf() const { return active_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const;
    // Makes this object the last child of the new parent (null: a root object).
    void SetParent(Object* newParent);
    void SetAsLastSibling();
    int SiblingIndex() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren() const;  // this object first, then children depth-first
    template <class T>
    T* GetComponentInParent() const;
    const ComponentList& components() const { return components_; }

    Collider* collider() const { return collider_; }

    World* world() const { return world_; }
    bool IsDestroyed() const { return destroyed_; }
    bool IsPendingDestroy() const { return pendingDestroy_; }
    unsigned long long id() const { return id_; }
    // A token that reads dead once this object is destroyed (at once when it already is).
    LifeToken lifeToken() const {
        return {lifeSlot_, destroyed_ ? LifeTable::kDead : LifeTable::Generation(lifeSlot_)};
    }
    bool dontDestroyOnLoad = false;

private:
    friend class World;
    void RegisterComponent(Component* c, const std::type_index& type,
                           const std::type_index& alsoFoundAs);
    void RefreshActive();
    std::vector<Object*>& ChildList();

    // Beside layer and dontDestroyOnLoad, so that the flags share one word with them.
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    Vec3 position_;
    Vec3 previousPosition_;
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};
    long long movedInStep_ = -1;
    Object* parent_ = nullptr;
    // Made with the first child: most objects (every board element) have none.
    std::unique_ptr<std::vector<Object*>> children_;
    ComponentList components_;
    Collider* collider_ = nullptr;
    unsigned long long id_ = 0;
    World* world_ = nullptr;
    // Released when the object is destroyed, or at the latest when its memory goes.
    std::uint32_t lifeSlot_ = LifeTable::Acquire();
    // Whether the life in lifeSlot_ has ended; the per-frame checks read the object only.
    bool destroyed_ = false;
};

inline bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy() && !object_->IsDestroyed();
}

template <class T>
Ref<T>::Ref(T* ptr) {
    if (!ptr) return;
    ptr_ = ptr;
    if constexpr (std::is_base_of_v<Object, T>)
        life_ = ptr->lifeToken();
    else
        life_ = ptr->gameObject().lifeToken();
}

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    raw->object_ = this;
    raw->hooks_ = static_cast<std::uint8_t>(HooksOf<T>());
    components_.Add(std::move(c));
    if constexpr (std::is_base_of_v<Collider, T>) collider_ = raw;
    // A component class may name an interface it is also found by (FindObjectOfType).
    if constexpr (requires { typename T::FoundAs; })
        RegisterComponent(raw, typeid(T), typeid(typename T::FoundAs));
    else
        RegisterComponent(raw, typeid(T), typeid(T));
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children())
        if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
