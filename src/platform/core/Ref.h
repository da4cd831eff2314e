#pragma once
#include <memory>

namespace engine {

// A handle to an object or component that reads as empty once its object has been destroyed,
// so a field holding a destroyed element compares equal to "none".
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr);  // defined in Object.h, where the object's life token is known
    Ref(T* ptr, std::shared_ptr<const bool> alive) : ptr_(ptr), alive_(std::move(alive)) {}

    T* get() const { return (ptr_ && alive_ && *alive_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
