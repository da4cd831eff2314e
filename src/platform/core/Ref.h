#pragma once
#include <cstddef>
#include <type_traits>

#include "platform/core/LifeToken.h"

namespace engine {

// A handle to an object or component that reads as empty once its object has been destroyed,
// so a field holding a destroyed element compares equal to "none". It is a pointer and the
// object's life token: copies are plain copies, and reading it checks the token's generation.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr);  // defined in Object.h, where the object's life token is known
    Ref(T* ptr, LifeToken life) : ptr_(ptr), life_(life) {}

    T* get() const { return (ptr_ && LifeTable::Alive(life_)) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    LifeToken life_;
};

class Object;
// A handle owns nothing, so it may be copied freely, also into a routine's wait condition.
static_assert(std::is_trivially_copyable_v<Ref<Object>> &&
              sizeof(Ref<Object>) == sizeof(void*) + sizeof(LifeToken));

}  // namespace engine
