#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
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
    // The first collider (in creation order) overlapping the circle that accept takes, or null,
    // without allocating.
    template <class F>
    Collider* OverlapCircleFirst(Vec2 centre, float radius, int layerMask, F&& accept) const {
        Collider* first = nullptr;
        ForEachInBox(CircleBox(centre, radius), [&](int p) {
            Collider* c = proxies_[size_t(p)].collider;
            if ((!first || c->order() < first->order()) && Usable(c, layerMask) &&
                CircleHits(proxies_[size_t(p)], centre, radius) && accept(*c))
                first = c;
        });
        return first;
    }
    std::vector<Collider*> OverlapPoint(Vec2 point, int layerMask = Layers::kAll) const;

    // A number that changes whenever a collider enters, leaves or moves within a cell the box
    // touches: an answer about the box (a cast or overlap within it) that was right at one
    // value stays right while the value holds.
    uint64_t BoxStamp(const Aabb& box) const {
        uint64_t sum = 0;
        const CellRange r = Clip(box);
        for (int cy = r.y0; cy <= r.y1; ++cy)
            for (int cx = r.x0; cx <= r.x1; ++cx) sum += cells_[Index(cx, cy)].stamp;
        return sum;
    }
    uint64_t CircleStamp(Vec2 centre, float radius) const {
        return BoxStamp(CircleBox(centre, radius));
    }
    // The box a ray cast looks in.
    static Aabb RayBounds(Vec2 origin, Vec2 direction, float length);
    static Aabb CircleBox(Vec2 centre, float radius) {
        return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    }

    // Calls wake with the component at the first change (as BoxStamp counts them) in a cell the
    // box touches, or when the extent grows; the watch ends then or with Unwatch.
    int Watch(const Aabb& box, Component* component);
    void Unwatch(int ticket);
    std::function<void(Component*)> wake;

    // Works out the overlap changes since the last pass and calls the trigger hooks.
    void RunOverlapPass();

    size_t PairCount() const { return pairs_.size(); }
    // How many colliders the last overlap pass looked at again: those that moved or were added.
    size_t LastPassExamined() const { return lastPassExamined_; }
    static bool Overlaps(const Collider& a, const Collider& b);

private:
    struct Proxy {
        Collider* collider = nullptr;
        // The collider's shape in the world as of its last move (its size, radius and offset
        // are set when it is made).
        Aabb bounds{};
        Vec2 centre;
        float radius = 0;
        bool circle = false;
        int cellMinX = 0, cellMinY = 0, cellMaxX = -1, cellMaxY = -1;
        bool dirty = false;
        std::vector<int> partners;
    };
    static void Reshape(Proxy& px);
    static bool ProxiesOverlap(const Proxy& a, const Proxy& b);
    struct CellRange {
        int x0, y0, x1, y1;
    };
    // The cell whose centre is nearest: cells are centred on whole coordinates.
    static int CellOf(float v) {
        const float u = v + 0.5f;
        const int i = int(u);
        return float(i) > u ? i - 1 : i;
    }
    // The cells of the extent that a box touches (colliders lie only within the extent).
    CellRange Clip(const Aabb& box) const {
        return {std::max(CellOf(box.minX), cellX0_), std::max(CellOf(box.minY), cellY0_),
                std::min(CellOf(box.maxX), cellX0_ + cellsWide_ - 1),
                std::min(CellOf(box.maxY), cellY0_ + cellsHigh_ - 1)};
    }
    size_t Index(int cx, int cy) const {
        return size_t(cy - cellY0_) * size_t(cellsWide_) + size_t(cx - cellX0_);
    }
    static bool CircleOverlapsBox(Vec2 c, float r, const Aabb& b);
    static bool CircleHits(const Proxy& px, Vec2 centre, float radius);
    // A cell: the colliders in it and the watches on it as lists of links, and the count of
    // changes in it (it only grows, so a sum of counts over a box changes with any one).
    struct Cell {
        int colliders = -1;
        int watches = -1;
        uint32_t stamp = 0;
    };
    // One entry of a cell's list: a proxy, or a watch ticket with its generation (stale once
    // the watcher's generation moved on).
    struct Link {
        int value = 0;
        uint32_t generation = 0;
        int next = -1;
    };
    int NewLink(int value, uint32_t generation, int next);
    void FreeLink(int link);
    // Counts a change in every cell of the proxy and wakes who watches them.
    void Touch(const Proxy& px);
    void WakeWatchers(Cell& cell);
    struct Watcher {
        Component* component = nullptr;
        uint32_t generation = 0;
    };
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
    void ForEachInBox(const Aabb& box, F&& f) const {
        if (visited_.size() < proxies_.size()) visited_.resize(proxies_.size(), 0);
        if (++visitStamp_ == 0) {
            std::fill(visited_.begin(), visited_.end(), 0);
            visitStamp_ = 1;
        }
        const CellRange r = Clip(box);
        for (int cy = r.y0; cy <= r.y1; ++cy)
            for (int cx = r.x0; cx <= r.x1; ++cx)
                for (int l = cells_[Index(cx, cy)].colliders; l >= 0; l = links_[size_t(l)].next) {
                    const int p = links_[size_t(l)].value;
                    if (visited_[size_t(p)] == visitStamp_) continue;
                    visited_[size_t(p)] = visitStamp_;
                    f(p);
                }
    }
    bool Usable(const Collider* c, int layerMask) const {
        // Every collider in the index takes part, so only its layer is left to check.
        return layerMask & Layers::Mask(c->gameObject().layer);
    }

    std::vector<Proxy> proxies_;
    std::vector<int> freeProxies_;
    // Cells of the extent, row by row from (cellX0_, cellY0_).
    std::vector<Cell> cells_;
    std::vector<Link> links_;
    int freeLink_ = -1;

    std::vector<Watcher> watchers_;
    std::vector<int> freeWatchers_;
    int cellX0_ = 0, cellY0_ = 0, cellsWide_ = 0, cellsHigh_ = 0;
    std::vector<int> dirty_;
    // Overlapping pairs keyed by the creation order of the two objects, so calls are repeatable.
    std::map<PairKey, std::pair<int, int>> pairs_;
    // The overlapping pairs that get stay calls: some component on either side listens.
    std::map<PairKey, std::pair<int, int>> stayPairs_;
    size_t lastPassExamined_ = 0;
    std::vector<int> work_;
    std::vector<std::pair<PairKey, std::pair<int, int>>> entered_, staying_;
    std::vector<std::pair<PairKey, std::pair<Collider*, Collider*>>> exited_;
    mutable uint32_t visitStamp_ = 0;
    mutable std::vector<uint32_t> visited_;
};

}  // namespace engine
