#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace engine {

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec2 point;
    explicit operator bool() const { return collider != nullptr; }
};

// The collision layer: a dense array of 1-unit cells over the extent of box and circle colliders
// (grown when one leaves it). It answers ray casts and circle overlaps and, after each physics
// step, works out which pairs started, kept or stopped overlapping. Only colliders that moved
// since the last pass are re-examined, so a board at rest costs nothing.
// Only colliders that take part (enabled, on an active, living object) are in the index: a
// collider joins when it wakes or is enabled and leaves when disabled, deactivated or destroyed.
class PhysicsWorld {
public:
    void Add(Collider* c);
    void Remove(Collider* c);  // destroyed or disabled: its pairs end without exit calls
    void Moved(Collider* c);   // its object moved or was scaled
    void Clear();

    // First collider along the ray; a ray that starts inside a collider hits it at distance 0.
    // The colliders of ignore and ignoreAlso are passed through.
    RaycastHit Raycast(Vec2 origin, Vec2 direction, float length, int layerMask,
                       const Object* ignore = nullptr, const Object* ignoreAlso = nullptr) const;
    Collider* OverlapCircle(Vec2 centre, float radius, int layerMask = Layers::kAll) const;
    std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius,
                                            int layerMask = Layers::kAll) const;
    std::vector<Collider*> OverlapPoint(Vec2 point, int layerMask = Layers::kAll) const;

    // Works out the overlap changes since the last pass and calls the trigger hooks.
    void RunOverlapPass();

    size_t PairCount() const { return pairs_.size(); }
    // How many colliders the last overlap pass looked at again: those that moved or were added.
    size_t LastPassExamined() const { return lastPassExamined_; }
    static bool Overlaps(const Collider& a, const Collider& b);

private:
    struct Proxy {
        Collider* collider = nullptr;
        int cellMinX = 0, cellMinY = 0, cellMaxX = -1, cellMaxY = -1;
        bool dirty = false;
        std::vector<int> partners;
    };
    // The cell list at a cell, null outside the extent.
    std::vector<int>* CellAt(int cx, int cy);
    const std::vector<int>* CellAt(int cx, int cy) const;
    // Grows the extent to hold the cell range, with room to spare so growth stays rare.
    void Cover(int minX, int minY, int maxX, int maxY);
    void InsertCells(int p);
    void EraseCells(int p);
    void DropPairs(int p);
    using PairKey = std::pair<uint64_t, uint64_t>;
    void ErasePair(const PairKey& key);
    // Some component of a's object listens for stays with b.
    static bool ListensForStay(const Collider& a, const Collider& b);
    template <class F>
    void ForEachInBox(const Aabb& box, F&& f) const;
    bool Usable(const Collider* c, int layerMask) const;

    std::vector<Proxy> proxies_;
    std::vector<int> freeProxies_;
    // Cells of the extent, row by row from (cellX0_, cellY0_).
    std::vector<std::vector<int>> cells_;
    int cellX0_ = 0, cellY0_ = 0, cellsWide_ = 0, cellsHigh_ = 0;
    std::vector<int> dirty_;
    // Overlapping pairs keyed by the creation order of the two objects, so calls are repeatable.
    std::map<PairKey, std::pair<int, int>> pairs_;
    // The overlapping pairs that get stay calls: some component on either side listens.
    std::map<PairKey, std::pair<int, int>> stayPairs_;
    mutable std::vector<int> scratch_;
    size_t lastPassExamined_ = 0;
    mutable uint32_t visitStamp_ = 0;
    mutable std::vector<uint32_t> visited_;
};

}  // namespace engine
