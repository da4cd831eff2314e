#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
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
            const Proxy& px = proxies_[size_t(p)];
            if (!CircleHits(px, centre, radius)) return;
            Collider* c = px.collider;
            if ((!first || c->order() < first->order()) && Usable(c, layerMask) && accept(*c))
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
        for (int cy = r.y0; cy <= r.y1; ++cy) {
            const size_t row = Index(r.x0, cy);
            for (int cx = r.x0; cx <= r.x1; ++cx) sum += cells_[row + size_t(cx - r.x0)].stamp >> 1;
        }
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

    size_t PairCount() const { return pairCount_; }
    // How many colliders the last overlap pass looked at again: those that moved or were added.
    size_t LastPassExamined() const { return lastPassExamined_; }
    static bool Overlaps(const Collider& a, const Collider& b);
    // The heap the index, its pairs and its watches hold.
    size_t HeapBytes() const;

private:
    // A collider's shape in the world as of its last move (its size, radius and offset are set
    // when it is made). Its box and the cells it is listed in follow from the centre and the
    // half extents.
    struct Proxy {
        Collider* collider = nullptr;
        Vec2 centre;
        Vec2 half;       // a circle's radius is half.x
        int pairs = -1;  // the first of its overlapping pairs
        bool circle = false;
        Aabb Bounds() const {
            return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
        }
    };
    static void Reshape(Proxy& px);
    static bool ProxiesOverlap(const Proxy& a, const Proxy& b);
    struct CellRange {
        int x0, y0, x1, y1;
        bool operator==(const CellRange&) const = default;
    };
    // The cell whose centre is nearest: cells are centred on whole coordinates.
    static int CellOf(float v) {
        const float u = v + 0.5f;
        const int i = int(u);
        return float(i) > u ? i - 1 : i;
    }
    // The cells a proxy's shape reaches into by more than the margin: those it is listed in.
    static CellRange CellsOf(const Proxy& px);
    // The cell that holds the values just below v: CellOf but for a border, where it is the
    // cell on the lower side.
    static int CellBefore(float v) {
        const float u = v + 0.5f;
        const int i = int(u);
        return float(i) < u ? i : i - 1;
    }
    static CellRange CellsTouched(const Aabb& box) {
        return {CellOf(box.minX), CellOf(box.minY), CellOf(box.maxX), CellOf(box.maxY)};
    }
    // The stored cells that a box touches: the others hold nothing and have counted no change.
    CellRange Clip(const Aabb& box) const { return Clip(CellsTouched(box)); }
    CellRange Clip(const CellRange& r) const {
        return {std::max(r.x0, cellX0_), std::max(r.y0, cellY0_),
                std::min(r.x1, cellX0_ + cellsWide_ - 1), std::min(r.y1, cellY0_ + cellsHigh_ - 1)};
    }
    size_t Index(int cx, int cy) const {
        return size_t(cy - cellY0_) * size_t(cellsWide_) + size_t(cx - cellX0_);
    }
    static bool CircleOverlapsBox(Vec2 c, float r, const Aabb& b);
    static bool CircleHits(const Proxy& px, Vec2 centre, float radius);
    // A cell: the colliders in it and the watches on it in one list of links, and the count of
    // changes in it (it only grows, so a sum of counts over a box changes with any one) above
    // a bit that says the list may hold watch notes.
    struct Cell {
        int links = -1;
        uint32_t stamp = 0;
    };
    static constexpr uint32_t kNoted = 1;
    static constexpr uint32_t kOneChange = 2;
    // One entry of a cell's list: a watch note (the complement of its ticket, so negative), or
    // a proxy with two flags that say whether the proxy is also listed in the cell to the left
    // and in the cell below, so a query that meets it in several cells takes it in the first
    // only.
    struct Link {
        int value = 0;
        int next = -1;
    };
    static constexpr int kListedLeft = 1 << 30;
    static constexpr int kListedBelow = 1 << 29;
    static constexpr int kProxyBits = kListedBelow - 1;  // room for 2^29 colliders
    int NewLink(int value, int next);
    void FreeLink(int link);
    // Counts a change in every cell of the range and wakes who watches them.
    void Touch(const CellRange& r);
    void WakeWatchers(size_t cell);
    struct Watcher {
        Component* component = nullptr;
        CellRange cells{0, 0, -1, -1};  // the cells of the extent its box touches
    };
    // Grows the extent to hold the cell range, with room to spare so growth stays rare, and
    // stores the range's cells.
    void Cover(const CellRange& r);
    static bool Contains(const CellRange& outer, const CellRange& r);
    // The frame grown to hold r, with room to spare so growth stays rare.
    static CellRange Grown(const CellRange& frame, const CellRange& r);
    // Grows the stored part of the extent to hold the range (within the extent).
    void Store(const CellRange& r);
    void Reframe(const CellRange& frame);
    // Stores only the cells that hold something, and the pools without room to spare.
    void Trim();
    void InsertCells(int p);
    void EraseCells(int p, const CellRange& r);

    // Overlapping pairs are keyed by the creation order of the two colliders, so calls are
    // repeatable. A pair is in the lists of both its proxies.
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Pair {
        PairKey key{};
        int proxy[2] = {-1, -1};  // the earlier created collider first
        int next[2] = {-1, -1};   // the next pair in the list of proxy[i]
        uint32_t generation = 0;  // moves on when the pair ends
        bool stays = false;       // it gets stay calls
    };
    // A pair as a pass saw it; it still holds while the pair's generation is the same.
    struct PairRef {
        PairKey key;
        int pair;
        uint32_t generation;
    };
    struct Exit {
        PairKey key;
        Collider* a;
        Collider* b;
    };
    int NewPair(const PairKey& key, int first, int second, bool stays);
    void FreePair(int pair);
    bool Holds(const PairRef& r) const { return pairs_[size_t(r.pair)].generation == r.generation; }
    static int SideOf(const Pair& pair, int p) { return pair.proxy[0] == p ? 0 : 1; }
    // Takes the pair out of the list of the proxy on the given side.
    void Unlink(int pair, int side);
    bool HasPartner(int p, int q) const;
    void DropPairs(int p);
    void FindExits(int p);
    void FindEntries(int p);
    // The stay list without ended pairs and with the new ones, in key order.
    void MergeStays();
    // Some component of a's object listens for stays with b.
    static bool ListensForStay(const Collider& a, const Collider& b);

    template <class F>
    void ForEachInBox(const Aabb& box, F&& f) const {
        ForEachInCells(Clip(box), f);
    }
    template <class F>
    void ForEachInCells(const CellRange& r, F&& f) const {
        for (int cy = r.y0; cy <= r.y1; ++cy) {
            const size_t row = Index(r.x0, cy);
            for (int cx = r.x0; cx <= r.x1; ++cx)
                for (int l = cells_[row + size_t(cx - r.x0)].links; l >= 0;
                     l = links_[size_t(l)].next) {
                    const int v = links_[size_t(l)].value;
                    if (v < 0 || ((v & kListedLeft) && cx != r.x0) ||
                        ((v & kListedBelow) && cy != r.y0))
                        continue;
                    f(v & kProxyBits);
                }
        }
    }
    static bool Usable(const Collider* c, int layerMask) {
        // Every collider in the index takes part, so only its layer is left to check.
        return layerMask & Layers::Mask(c->gameObject().layer);
    }

    std::vector<Proxy> proxies_;
    std::vector<int> freeProxies_;
    // The extent: the cells colliders reached, with room to spare. It decides when watchers
    // are woken for growth and where watches are noted; of its cells, only a part that holds
    // everything is stored, row by row from (cellX0_, cellY0_).
    CellRange extent_{0, 0, -1, -1};
    bool extentGrew_ = false;
    std::vector<Cell> cells_;
    int cellX0_ = 0, cellY0_ = 0, cellsWide_ = 0, cellsHigh_ = 0;
    std::vector<Link> links_;
    int freeLink_ = -1;

    std::vector<Watcher> watchers_;
    std::vector<int> freeWatchers_;
    // The watchers of the cells being woken; a watch that ends meanwhile is crossed out.
    std::vector<int> waking_;

    std::vector<Pair> pairs_;
    int freePair_ = -1;
    size_t pairCount_ = 0;
    // The pairs that get stay calls (some component on either side listens) in key order, and
    // those that began in this pass.
    std::vector<PairRef> stays_, newStays_, mergedStays_;
    size_t endedStays_ = 0;

    // A bit for each slot whose collider moved or was added since the last pass, and the
    // range of words that hold any, so the pass takes them in slot order without sorting.
    std::vector<uint64_t> moved_;
    static constexpr size_t kNoneMoved = ~size_t(0);
    size_t movedFirst_ = kNoneMoved, movedEnd_ = 0;
    void MarkMoved(int p);
    size_t lastPassExamined_ = 0;
    std::vector<PairRef> entered_;
    std::vector<Exit> exited_;
};

}  // namespace engine
