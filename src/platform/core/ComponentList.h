#pragma once
#include <cstddef>
#include <memory>

namespace engine {

class Component;

// The components of an object in the order they were added, owned by it. It is one pointer
// to a block from the slot pool holding the count and exactly that many components: an
// object's list is made once by its template and rarely grows again, so it keeps no room to
// grow into.
class ComponentList {
public:
    using Item = std::unique_ptr<Component>;

    ComponentList() = default;
    ~ComponentList();
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    std::size_t size() const { return block_ ? block_->count : 0; }
    bool empty() const { return !block_; }
    const Item* begin() const { return items(); }
    const Item* end() const { return items() + size(); }
    const Item& operator[](std::size_t i) const { return items()[i]; }

    // Appends a component; the components already there stay where they are in the order.
    void Add(Item component);

private:
    struct Header {
        std::size_t count;
    };
    static std::size_t BlockBytes(std::size_t count) {
        return sizeof(Header) + count * sizeof(Item);
    }
    Item* items() const { return block_ ? reinterpret_cast<Item*>(block_ + 1) : nullptr; }

    Header* block_ = nullptr;
};

}  // namespace engine
