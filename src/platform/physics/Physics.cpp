/*
 * Answers ray casts and overlap queries, and raises trigger enter, stay and exit hooks, from a
 * grid of cells. Add, Moved and Remove cache a collider's shape in a proxy slot, list that slot in
 * the cells it covers, and mark it for the next overlap pass. RunOverlapPass then tests just the
 * marked slots, updates the linked lists of touching pairs, and calls the hooks afterwards. Cell
 * lists also carry the notes of watchers, so a change in a cell can wake the components watching
 * it. Links and pairs are joined by index and recycled through free lists, so growing a pool does
 * not break them.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {
// Shapes that only touch do not overlap; this margin keeps float noise from deciding it.
constexpr float kTouchMargin = 1e-5f;

// A ray that grazes a shape (starts on its edge, runs along it, or ends on it) hits it. Positions
// drift by a few millionths on their way between cells, so the graze is judged with the margin:
// otherwise whether a stone sees the player half under it would depend on the column. The end
// counts as the start does, so that two rays meeting one edge (a stone's side ray ending where
// its diagonal ray starts) agree on whether it is there.
float RayBox(Vec2 o, Vec2 d, const Aabb& b, float length) {
    const float m = kTouchMargin;
    // An origin inside the widened box is a hit at distance 0, so the slab test below handles just
    // rays that start outside.
    if (o.x >= b.minX - m && o.x <= b.maxX + m && o.y >= b.minY - m && o.y <= b.maxY + m) return 0;
    // Slab test: the ray is inside the box where its intervals on both axes overlap. From (0,0)
    // along (1,0) with length 5, a box spanning x 2..3 and y -1..1 narrows 0..5 to 2..3, so the
    // result is 2.
    float tMin = 0, tMax = length + m;
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y};
    const float mins[2] = {b.minX, b.minY}, maxs[2] = {b.maxX, b.maxY};
    for (int a = 0; a < 2; ++a) {
        // A ray parallel to this axis would divide by almost zero. It either stays within the slab
        // for its whole length or misses the box.
        if (std::fabs(ds[a]) < 1e-12f) {
            if (os[a] < mins[a] - m || os[a] > maxs[a] + m) return -1;
            continue;
        }
        // Going in the negative direction the ray meets the max side first, hence the swap.
        float t1 = (mins[a] - os[a]) / ds[a], t2 = (maxs[a] - os[a]) / ds[a];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return -1;
    }
    return tMin;
}

// Solves the quadratic for a unit direction d and returns the nearer root, or -1 for a miss.
// Origin (0,0), d (1,0), centre (3,0) and r 1 give b = -3, cc = 8, disc = 1 and t = 3 - 1 = 2.
float RayCircle(Vec2 o, Vec2 d, Vec2 c, float r, float length) {
    const Vec2 m = o - c;
    const float grazeR = r + kTouchMargin;
    if (m.SqrMagnitude() <= grazeR * grazeR) return 0;
    const float b = m.x * d.x + m.y * d.y;
    // The origin is outside the circle here, so a positive b means the ray is heading away from
    // it.
    if (b > 0) return -1;
    const float cc = m.SqrMagnitude() - r * r;
    float disc = b * b - cc;
    // The line misses the true circle but may still pass within the margin. That graze counts as a
    // hit at the closest approach, t = -b.
    if (disc < 0) {
        if (b * b - (m.SqrMagnitude() - grazeR * grazeR) < 0) return -1;
        disc = 0;
    }
    const float t = -b - std::sqrt(disc);
    return t <= length + kTouchMargin ? std::max(t, 0.f) : -1;
}

// The box a ray along a unit direction looks in.
[[gnu::always_inline]] inline Aabb BoundsAlong(Vec2 origin, Vec2 unit, float length) {
    const Vec2 end = origin + unit * length;
    // Widened by the margin, so that a graze along a cell's border finds the shape beyond it.
    return {std::min(origin.x, end.x) - kTouchMargin, std::min(origin.y, end.y) - kTouchMargin,
            std::max(origin.x, end.x) + kTouchMargin, std::max(origin.y, end.y) + kTouchMargin};
}

// Appends value and returns its index. A pool grows by a quarter, not twice over, so a large
// board carries little unused room.
template <class T>
int Append(std::vector<T>& pool, const T& value) {
    // A full pool of 100 gets room for 164, one of 1000 for 1250. The reserve may move the
    // storage, so value must not refer into the pool, and references to its elements do not
    // outlast this call.
    if (pool.size() == pool.capacity())
        pool.reserve(pool.size() + std::max<size_t>(pool.size() / 4, 64));
    pool.push_back(value);
    return int(pool.size() - 1);
}

}  // namespace

bool PhysicsWorld::CircleOverlapsBox(Vec2 c, float r, const Aabb& b) {
    // Clamping the centre to the box gives the box point nearest to it, so one distance test
    // covers sides and corners alike.
    const float px = std::clamp(c.x, b.minX, b.maxX), py = std::clamp(c.y, b.minY, b.maxY);
    const float dx = c.x - px, dy = c.y - py;
    if (dx == 0 && dy == 0) return true;  // centre inside the box
    const float rr = r - kTouchMargin;
    // The sign is checked first because squaring a negative rr would turn a tiny radius into a
    // positive reach.
    return rr > 0 && dx * dx + dy * dy < rr * rr;
}

void PhysicsWorld::Reshape(Proxy& px) {
    // The same sums as Collider::Bounds, with the centre and extents worked out once.
    const Collider& c = *px.collider;
    px.circle = c.shape == Collider::Shape::Circle;
    px.centre = c.Centre();
    if (px.circle) {
        const float r = c.WorldRadius();
        // Both halves hold the radius, which lets Bounds work for circles and lets the circle
        // tests read half.x as the radius.
        px.half = {r, r};
    } else {
        px.half = c.HalfExtents();
    }
}

PhysicsWorld::CellRange PhysicsWorld::CellsOf(const Proxy& px) {
    // The edges are pulled in by the margin, so a shape that ends exactly on a cell border is not
    // listed in the cell beyond it.
    const Aabb b = px.Bounds();
    return {CellOf(b.minX + kTouchMargin), CellOf(b.minY + kTouchMargin),
            CellOf(b.maxX - kTouchMargin), CellOf(b.maxY - kTouchMargin)};
}

bool PhysicsWorld::ProxiesOverlap(const Proxy& a, const Proxy& b) {
    if (!a.circle && !b.circle) {
        const Aabb x = a.Bounds(), y = b.Bounds();
        // The shared length must exceed the margin on both axes. Boxes spanning 0..1 and 1..2
        // share 1 - 1 = 0 and so do not overlap.
        return std::min(x.maxX, y.maxX) - std::max(x.minX, y.minX) > kTouchMargin &&
               std::min(x.maxY, y.maxY) - std::max(x.minY, y.minY) > kTouchMargin;
    }
    if (a.circle && b.circle) {
        const float r = a.half.x + b.half.x - kTouchMargin;
        return (a.centre - b.centre).SqrMagnitude() < r * r;
    }
    const Proxy& circle = a.circle ? a : b;
    const Proxy& box = a.circle ? b : a;
    return CircleOverlapsBox(circle.centre, circle.half.x, box.Bounds());
}

// Applies the same tests as ProxiesOverlap but reads the colliders' present position and scale
// instead of the cached proxies, so neither collider has to be listed.
bool PhysicsWorld::Overlaps(const Collider& a, const Collider& b) {
    if (a.shape == Collider::Shape::Box && b.shape == Collider::Shape::Box) {
        const Aabb x = a.Bounds(), y = b.Bounds();
        return std::min(x.maxX, y.maxX) - std::max(x.minX, y.minX) > kTouchMargin &&
               std::min(x.maxY, y.maxY) - std::max(x.minY, y.minY) > kTouchMargin;
    }
    if (a.shape == Collider::Shape::Circle && b.shape == Collider::Shape::Circle) {
        const float r = a.WorldRadius() + b.WorldRadius() - kTouchMargin;
        return (a.Centre() - b.Centre()).SqrMagnitude() < r * r;
    }
    const Collider& circle = a.shape == Collider::Shape::Circle ? a : b;
    const Collider& box = a.shape == Collider::Shape::Circle ? b : a;
    return CircleOverlapsBox(circle.Centre(), circle.WorldRadius(), box.Bounds());
}

void PhysicsWorld::Add(Collider* c) {
    // A collider that already holds a slot is left alone, so repeated calls do not list it twice.
    if (c->proxy >= 0) return;
    int p;
    if (!freeProxies_.empty()) {
        p = freeProxies_.back();
        freeProxies_.pop_back();
        proxies_[size_t(p)] = Proxy{};
    } else {
        p = Append(proxies_, Proxy{});
        // moved_ holds one bit per slot, 64 to a word. Sizing it by the capacity keeps resizes
        // rare: a capacity of 64 gives 64 / 64 + 1 = 2 words, enough for 128 slots.
        if (proxies_.size() > moved_.size() * 64) moved_.resize(proxies_.capacity() / 64 + 1);
    }
    Proxy& px = proxies_[size_t(p)];
    px.collider = c;
    c->proxy = p;
    InsertCells(p);
    // Marking the new slot makes the next pass look for pairs it has just entered.
    MarkMoved(p);
}

void PhysicsWorld::MarkMoved(int p) {
    // Slot 130 lands in word 2, bit 2. movedFirst_ and movedEnd_ bound the words with marks as a
    // half-open range, so the pass need not scan the rest.
    const size_t word = size_t(p) >> 6;
    moved_[word] |= uint64_t(1) << (p & 63);
    movedFirst_ = std::min(movedFirst_, word);
    movedEnd_ = std::max(movedEnd_, word + 1);
}

void PhysicsWorld::Remove(Collider* c) {
    const int p = c->proxy;
    // The slot must still point back at this collider. A second Remove stops here, since the first
    // one set proxy to -1.
    if (p < 0 || size_t(p) >= proxies_.size() || proxies_[size_t(p)].collider != c) return;
    // The pairs end without an entry in exited_, so taking a collider out raises no exit hook for
    // them.
    DropPairs(p);
    Proxy& px = proxies_[size_t(p)];
    // The cells come from the cached shape, not from the collider's present position, because that
    // is where the slot was listed.
    EraseCells(p, CellsOf(px));
    px.collider = nullptr;
    // Without clearing the mark, the next pass would visit a slot whose collider is null.
    moved_[size_t(p) >> 6] &= ~(uint64_t(1) << (p & 63));
    c->proxy = -1;
    freeProxies_.push_back(p);
}

void PhysicsWorld::Moved(Collider* c) {
    const int p = c->proxy;
    if (p < 0) return;
    Proxy& px = proxies_[size_t(p)];
    // The old range has to be read before Reshape overwrites the cached shape, or the old entries
    // could not be found again.
    const CellRange was = CellsOf(px);
    Reshape(px);
    if (CellsOf(px) != was) {
        EraseCells(p, was);
        InsertCells(p);
    } else {
        // The listing stays as it is, but the shape has still changed inside these cells, so their
        // stamps and watchers must learn of it.
        Touch(was);
    }
    MarkMoved(p);
}

void PhysicsWorld::Clear() {
    // Colliders outlive their slots here. Resetting proxy lets Add list them again, as it skips a
    // collider whose proxy is not negative.
    for (size_t p = 0; p < proxies_.size(); ++p)
        if (Collider* c = proxies_[p].collider) c->proxy = -1;
    proxies_ = {};
    freeProxies_ = {};
    cells_ = {};
    cellX0_ = cellY0_ = cellsWide_ = cellsHigh_ = 0;
    // An end below its start marks the extent as empty, which is what Cover and Grown test for.
    extent_ = {0, 0, -1, -1};
    extentGrew_ = false;
    links_ = {};
    freeLink_ = -1;
    watchers_ = {};
    freeWatchers_ = {};
    pairs_ = {};
    freePair_ = -1;
    pairCount_ = 0;
    stays_ = {};
    newStays_ = {};
    mergedStays_ = {};
    endedStays_ = 0;
    moved_ = {};
    movedFirst_ = kNoneMoved;
    movedEnd_ = 0;
    entered_ = {};
    exited_ = {};
}

size_t PhysicsWorld::HeapBytes() const {
    auto bytes = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    return bytes(proxies_) + bytes(freeProxies_) + bytes(cells_) + bytes(links_) +
           bytes(watchers_) + bytes(freeWatchers_) + bytes(waking_) + bytes(pairs_) +
           bytes(stays_) + bytes(newStays_) + bytes(mergedStays_) + bytes(moved_) +
           bytes(entered_) + bytes(exited_);
}

bool PhysicsWorld::Contains(const CellRange& outer, const CellRange& r) {
    return r.x0 >= outer.x0 && r.y0 >= outer.y0 && r.x1 <= outer.x1 && r.y1 <= outer.y1;
}

PhysicsWorld::CellRange PhysicsWorld::Grown(const CellRange& frame, const CellRange& r) {
    // An empty frame takes the range as it is, without padding.
    if (frame.x1 < frame.x0) return r;
    // Half the size again on each side that grows, so a board laid out cell by cell regrows a
    // few times, not once per row.
    const int padX = std::max(8, (frame.x1 - frame.x0 + 1) / 2);
    const int padY = std::max(8, (frame.y1 - frame.y0 + 1) / 2);
    // A frame of x 0..31 asked to take in x 32 has padX 16 and becomes 0..48. Sides that already
    // reach far enough stay put.
    return {r.x0 < frame.x0 ? r.x0 - padX : frame.x0, r.y0 < frame.y0 ? r.y0 - padY : frame.y0,
            r.x1 > frame.x1 ? r.x1 + padX : frame.x1, r.y1 > frame.y1 ? r.y1 + padY : frame.y1};
}

void PhysicsWorld::Cover(const CellRange& r) {
    if (extent_.x1 >= extent_.x0 && Contains(extent_, r)) {
        Store(r);
        return;
    }
    // The extent is the range in which cells may exist, while cells_ stores a smaller frame within
    // it. It must grow before Store, which clips to it.
    extent_ = Grown(extent_, r);
    extentGrew_ = true;
    Store(r);
    // A watched box may reach past the old extent, where no cell could note the watch.
    for (size_t t = 0; t < watchers_.size(); ++t)
        if (Component* c = watchers_[t].component; c && wake) wake(c);
}

void PhysicsWorld::Store(const CellRange& r) {
    const CellRange stored{cellX0_, cellY0_, cellX0_ + cellsWide_ - 1, cellY0_ + cellsHigh_ - 1};
    if (cellsWide_ > 0 && Contains(stored, r)) return;
    // Padding is cut back to the extent. The range asked for must therefore lie within the extent
    // already: Cover grows the extent first, and Watch clips its box.
    const CellRange grown = Grown(cellsWide_ > 0 ? stored : CellRange{0, 0, -1, -1}, r);
    Reframe({std::max(grown.x0, extent_.x0), std::max(grown.y0, extent_.y0),
             std::min(grown.x1, extent_.x1), std::min(grown.y1, extent_.y1)});
}

// Moves the stored cells into frame f, row by row. Cells outside f are lost, so f must take in
// those still in use. Cell references and indices taken earlier no longer hold, but the lists
// survive because a cell carries just the index of its first link.
void PhysicsWorld::Reframe(const CellRange& f) {
    const int wide = f.x1 - f.x0 + 1, high = f.y1 - f.y0 + 1;
    std::vector<Cell> framed(size_t(wide) * size_t(high));
    const int x0 = std::max(f.x0, cellX0_), x1 = std::min(f.x1, cellX0_ + cellsWide_ - 1);
    for (int y = std::max(f.y0, cellY0_); y <= std::min(f.y1, cellY0_ + cellsHigh_ - 1); ++y)
        if (x0 <= x1)
            std::copy_n(cells_.begin() + long(Index(x0, y)), x1 - x0 + 1,
                        framed.begin() + long(size_t(y - f.y0) * size_t(wide)) + (x0 - f.x0));
    cells_ = std::move(framed);
    cellX0_ = f.x0;
    cellY0_ = f.y0;
    cellsWide_ = wide;
    cellsHigh_ = high;
}

void PhysicsWorld::Trim() {
    // Starts inside out, so the first cell in use sets all four sides and a range left inverted
    // means none was found.
    CellRange used{cellX0_ + cellsWide_, cellY0_ + cellsHigh_, cellX0_ - 1, cellY0_ - 1};
    for (int y = 0; y < cellsHigh_; ++y)
        for (int x = 0; x < cellsWide_; ++x) {
            const Cell& cell = cells_[size_t(y) * size_t(cellsWide_) + size_t(x)];
            // An empty cell is still kept if its stamp has bits above the lowest, since a dropped
            // cell would come back later with its stamp starting over.
            if (cell.links < 0 && (cell.stamp >> 1) == 0) continue;
            used = {std::min(used.x0, cellX0_ + x), std::min(used.y0, cellY0_ + y),
                    std::max(used.x1, cellX0_ + x), std::max(used.y1, cellY0_ + y)};
        }
    if (used.x1 < used.x0) {
        cells_ = {};
        cellsWide_ = cellsHigh_ = 0;
    } else if (used.x1 - used.x0 + 1 < cellsWide_ || used.y1 - used.y0 + 1 < cellsHigh_) {
        Reframe(used);
    }
    proxies_.shrink_to_fit();
    links_.shrink_to_fit();
    watchers_.shrink_to_fit();
    pairs_.shrink_to_fit();
}

void PhysicsWorld::InsertCells(int p) {
    Proxy& px = proxies_[size_t(p)];
    Reshape(px);
    const CellRange r = CellsOf(px);
    // The cells must be stored before Index can address them, and storing may move the whole
    // array.
    Cover(r);
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) {
            Cell& cell = cells_[Index(cx, cy)];
            // The flags record that the slot is also listed in the cell to the left or below. For
            // a shape over x 2..3 in one row, the entry at x 3 carries kListedLeft.
            const int v = p | (cx > r.x0 ? kListedLeft : 0) | (cy > r.y0 ? kListedBelow : 0);
            cell.links = NewLink(v, cell.links);
        }
    // Touch comes after all the links are in place, because it may run wake calls that look at
    // these cells.
    Touch(r);
}

// r must be the range the slot was inserted with. The walk has no test for the end of the list and
// relies on finding the slot in each cell.
void PhysicsWorld::EraseCells(int p, const CellRange& r) {
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) {
            // at points to the index that leads to the current link, so removing the first link
            // needs no separate case.
            int* at = &cells_[Index(cx, cy)].links;
            // Negative values are watcher notes and are stepped over. The mask strips the left and
            // below flags before comparing slots.
            for (int v = links_[size_t(*at)].value; v < 0 || (v & kProxyBits) != p;
                 v = links_[size_t(*at)].value)
                at = &links_[size_t(*at)].next;
            const int gone = *at;
            *at = links_[size_t(gone)].next;
            FreeLink(gone);
        }
    Touch(r);
}

// Puts the pair at the head of both proxies' lists, next[0] continuing the list of first and
// next[1] that of second. The two must differ, as one proxy cannot follow both sides.
int PhysicsWorld::NewPair(const PairKey& key, int first, int second, bool stays) {
    int e;
    if (freePair_ >= 0) {
        e = freePair_;
        freePair_ = pairs_[size_t(e)].next[0];
    } else {
        e = Append(pairs_, Pair{});
    }
    Pair& pair = pairs_[size_t(e)];
    pair.key = key;
    pair.proxy[0] = first;
    pair.proxy[1] = second;
    pair.next[0] = proxies_[size_t(first)].pairs;
    pair.next[1] = proxies_[size_t(second)].pairs;
    pair.stays = stays;
    proxies_[size_t(first)].pairs = e;
    proxies_[size_t(second)].pairs = e;
    ++pairCount_;
    return e;
}

void PhysicsWorld::FreePair(int e) {
    Pair& pair = pairs_[size_t(e)];
    // The count tells MergeStays that stays_ holds references to ended pairs.
    if (pair.stays) ++endedStays_;
    pair.proxy[0] = pair.proxy[1] = -1;
    pair.stays = false;
    // A PairRef carries the generation it was made with, so a reference to the ended pair can be
    // told from one to the next pair in this slot.
    ++pair.generation;
    // The free list reuses next[0], so the pair must be out of both proxies' lists, or no longer
    // needed there, before this.
    pair.next[0] = freePair_;
    freePair_ = e;
    --pairCount_;
}

void PhysicsWorld::Unlink(int e, int side) {
    const int p = pairs_[size_t(e)].proxy[side];
    int* at = &proxies_[size_t(p)].pairs;
    while (*at != e) {
        Pair& pair = pairs_[size_t(*at)];
        // A proxy can be side 0 in one pair and side 1 in the next, so the link to follow is
        // chosen anew at each step.
        at = &pair.next[SideOf(pair, p)];
    }
    *at = pairs_[size_t(e)].next[side];
}

bool PhysicsWorld::HasPartner(int p, int q) const {
    for (int e = proxies_[size_t(p)].pairs; e >= 0;) {
        const Pair& pair = pairs_[size_t(e)];
        const int side = SideOf(pair, p);
        if (pair.proxy[1 - side] == q) return true;
        e = pair.next[side];
    }
    return false;
}

void PhysicsWorld::DropPairs(int p) {
    for (int e = proxies_[size_t(p)].pairs; e >= 0;) {
        const int side = SideOf(pairs_[size_t(e)], p);
        // Read before FreePair, which overwrites next[0] with the free list.
        const int next = pairs_[size_t(e)].next[side];
        // Just the partner's list is mended. The list of p is being dropped whole and is reset
        // after the loop.
        Unlink(e, 1 - side);
        FreePair(e);
        e = next;
    }
    proxies_[size_t(p)].pairs = -1;
}

bool PhysicsWorld::ListensForStay(const Collider& a, const Collider& b) {
    // The hook flag is tested first, so components without a stay hook are not asked about b.
    for (const auto& comp : a.gameObject().components())
        if ((comp->hooks() & Component::kTriggerStay) && comp->ListensForStay(b)) return true;
    return false;
}

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float length, int layerMask,
                                 const Object* ignore, const Object* ignoreAlso) const {
    RaycastHit best;
    const float len = direction.Magnitude();
    if (len == 0) return best;
    // With a unit direction, the distances from RayBox and RayCircle are in world units and
    // compare directly with length.
    const Vec2 d = direction * (1 / len);
    const Aabb box = BoundsAlong(origin, d, length);
    unsigned long long bestOrder = ~0ull;
    ForEachInBox(box, [&](int p) {
        const Proxy& px = proxies_[size_t(p)];
        const float t = px.circle ? RayCircle(origin, d, px.centre, px.half.x, length)
                                  : RayBox(origin, d, px.Bounds(), length);
        if (t < 0) return;
        Collider* c = px.collider;
        if (!Usable(c, layerMask) || &c->gameObject() == ignore || &c->gameObject() == ignoreAlso)
            return;
        // Equal distances go to the lower order, so the result does not depend on how the cells
        // list the shapes. Of two hits at distance 2 with orders 9 and 5, the one with 5 wins.
        if (!best.collider || t < best.distance || (t == best.distance && c->order() < bestOrder)) {
            best.collider = c;
            best.distance = t;
            best.point = origin + d * t;
            bestOrder = c->order();
        }
    });
    return best;
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius,
                                                      int layerMask) const {
    std::vector<Collider*> found;
    ForEachInBox(CircleBox(centre, radius), [&](int p) {
        const Proxy& px = proxies_[size_t(p)];
        if (CircleHits(px, centre, radius) && Usable(px.collider, layerMask))
            found.push_back(px.collider);
    });
    // The walk follows the cell lists, whose order changes as shapes move. Sorting gives callers a
    // stable one.
    std::sort(found.begin(), found.end(),
              [](Collider* a, Collider* b) { return a->order() < b->order(); });
    return found;
}

Collider* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, int layerMask) const {
    return OverlapCircleFirst(centre, radius, layerMask, [](const Collider&) { return true; });
}

bool PhysicsWorld::CircleHits(const Proxy& px, Vec2 centre, float radius) {
    if (!px.circle) return CircleOverlapsBox(centre, radius, px.Bounds());
    const float r = radius + px.half.x - kTouchMargin;
    return (px.centre - centre).SqrMagnitude() < r * r;
}

Aabb PhysicsWorld::RayBounds(Vec2 origin, Vec2 direction, float length) {
    const float len = direction.Magnitude();
    // A zero direction has no unit vector, so the box shrinks to the origin and the division is
    // avoided.
    if (len == 0) return {origin.x, origin.y, origin.x, origin.y};
    return BoundsAlong(origin, direction * (1 / len), length);
}

int PhysicsWorld::NewLink(int value, int next) {
    if (freeLink_ < 0) return Append(links_, Link{value, next});
    const int l = freeLink_;
    freeLink_ = links_[size_t(l)].next;
    links_[size_t(l)] = {value, next};
    return l;
}

void PhysicsWorld::FreeLink(int l) {
    links_[size_t(l)].next = freeLink_;
    freeLink_ = l;
}

void PhysicsWorld::Touch(const CellRange& r) {
    // Cells are handled one at a time and a wake call can move the array, so neither row nor a
    // cell reference is relied on after it.
    for (int cy = r.y0; cy <= r.y1; ++cy) {
        size_t row = Index(r.x0, cy);
        for (int cx = r.x0; cx <= r.x1; ++cx) {
            Cell& cell = cells_[row + size_t(cx - r.x0)];
            cell.stamp += kOneChange;
            if (!(cell.stamp & kNoted)) continue;
            WakeWatchers(row + size_t(cx - r.x0));
            // A wake call may have stored more cells, which moves them.
            row = Index(r.x0, cy);
        }
    }
}

void PhysicsWorld::WakeWatchers(size_t cell) {
    // The cell's notes go first; a watcher whose watch ends during an earlier wake call is
    // passed over.
    const size_t first = waking_.size();
    // Cleared before any wake call, so that a watch placed during one can set the flag again.
    cells_[cell].stamp &= ~kNoted;
    for (int* at = &cells_[cell].links; *at >= 0;) {
        const int l = *at;
        const Link link = links_[size_t(l)];
        if (link.value >= 0) {
            at = &links_[size_t(l)].next;
            continue;
        }
        *at = link.next;
        FreeLink(l);
        // Notes store the ticket inverted: ticket 3 is kept as -4, and ~(-4) gives 3 back.
        waking_.push_back(~link.value);
    }
    const size_t last = waking_.size();
    // Wake calls can nest and grow waking_, so it is read by index. The resize below drops just
    // this call's part and leaves that of an outer call.
    for (size_t i = first; i < last; ++i)
        if (const int t = waking_[i]; t >= 0 && wake) wake(watchers_[size_t(t)].component);
    waking_.resize(first);
}

int PhysicsWorld::Watch(const Aabb& box, Component* component) {
    int t;
    if (!freeWatchers_.empty()) {
        t = freeWatchers_.back();
        freeWatchers_.pop_back();
    } else {
        t = Append(watchers_, Watcher{});
    }
    Watcher& w = watchers_[size_t(t)];
    w.component = component;
    const CellRange touched = CellsTouched(box);
    // Beyond the extent there are no cells to hold a note. Cover makes up for this by waking the
    // watchers when the extent grows.
    w.cells = {std::max(touched.x0, extent_.x0), std::max(touched.y0, extent_.y0),
               std::min(touched.x1, extent_.x1), std::min(touched.y1, extent_.y1)};
    if (w.cells.x0 <= w.cells.x1 && w.cells.y0 <= w.cells.y1) Store(w.cells);
    for (int cy = w.cells.y0; cy <= w.cells.y1; ++cy)
        for (int cx = w.cells.x0; cx <= w.cells.x1; ++cx) {
            Cell& cell = cells_[Index(cx, cy)];
            // ~t is negative for any ticket, which keeps notes apart from proxy entries in the
            // same list.
            cell.links = NewLink(~t, cell.links);
            cell.stamp |= kNoted;
        }
    return t;
}

void PhysicsWorld::Unwatch(int ticket) {
    if (ticket < 0 || size_t(ticket) >= watchers_.size()) return;
    Watcher& w = watchers_[size_t(ticket)];
    // A null component marks a ticket that has already ended, so ending it twice does not put it
    // on the free list twice.
    if (!w.component) return;
    // Its notes go now, so that they never pile up; a cell that woke it has dropped its note
    // already.
    const CellRange r = Clip(w.cells);
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx)
            for (int* at = &cells_[Index(cx, cy)].links; *at >= 0; at = &links_[size_t(*at)].next)
                if (links_[size_t(*at)].value == ~ticket) {
                    const int gone = *at;
                    *at = links_[size_t(gone)].next;
                    FreeLink(gone);
                    // Watch leaves at most one note per cell for a ticket, so the search can stop.
                    break;
                }
    w.component = nullptr;
    // A wake in progress may still hold this ticket. Replacing it with -1 also keeps a new watch
    // that reuses the ticket from being woken in its place.
    std::replace(waking_.begin(), waking_.end(), ticket, -1);
    freeWatchers_.push_back(ticket);
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) const {
    std::vector<Collider*> found;
    ForEachInBox({point.x, point.y, point.x, point.y}, [&](int p) {
        const Proxy& px = proxies_[size_t(p)];
        bool hit;
        if (!px.circle) {
            const Aabb b = px.Bounds();
            // Points on the edge count as hits here, unlike shapes that merely touch.
            hit = point.x >= b.minX && point.x <= b.maxX && point.y >= b.minY && point.y <= b.maxY;
        } else {
            hit = (px.centre - point).SqrMagnitude() <= px.half.x * px.half.x;
        }
        if (hit && Usable(px.collider, layerMask)) found.push_back(px.collider);
    });
    std::sort(found.begin(), found.end(),
              [](Collider* a, Collider* b) { return a->order() < b->order(); });
    return found;
}

void PhysicsWorld::FindExits(int p) {
    Proxy& px = proxies_[size_t(p)];
    for (int* at = &px.pairs; *at >= 0;) {
        const int e = *at;
        Pair& pair = pairs_[size_t(e)];
        const int side = SideOf(pair, p);
        const Proxy& other = proxies_[size_t(pair.proxy[1 - side])];
        if (ProxiesOverlap(px, other)) {
            at = &pair.next[side];
            continue;
        }
        // The key and both colliders are copied out because the pair is freed just below, before
        // the exit hooks run.
        exited_.push_back({pair.key, px.collider, other.collider});
        *at = pair.next[side];
        Unlink(e, 1 - side);
        FreePair(e);
    }
}

void PhysicsWorld::FindEntries(int p) {
    const Proxy& px = proxies_[size_t(p)];
    Collider* c = px.collider;
    // A shape that ends on a cell's lower border cannot overlap what lies beyond it, since
    // overlapping takes more than the margin in both directions.
    const Aabb b = px.Bounds();
    // This range is not pulled in by the margin on its lower sides, unlike CellsOf, so it can
    // reach further than the cells p is listed in.
    const CellRange reach =
        Clip(CellRange{CellOf(b.minX), CellOf(b.minY), CellBefore(b.maxX), CellBefore(b.maxY)});
    ForEachInCells(reach, [&](int q) {
        if (q == p || !ProxiesOverlap(px, proxies_[size_t(q)])) return;
        Collider* o = proxies_[size_t(q)].collider;
        // Colliders of one object do not pair. HasPartner also prevents a second pair when both
        // shapes moved and the pass visits them in turn.
        if (&o->gameObject() == &c->gameObject() || HasPartner(p, q)) return;
        const PairKey key{std::min(c->order(), o->order()), std::max(c->order(), o->order())};
        const bool stays = ListensForStay(*c, *o) || ListensForStay(*o, *c);
        // The collider with the lower order becomes side 0, so its object's hooks run first.
        const int e =
            c->order() < o->order() ? NewPair(key, p, q, stays) : NewPair(key, q, p, stays);
        const PairRef ref{key, e, pairs_[size_t(e)].generation};
        entered_.push_back(ref);
        if (stays) newStays_.push_back(ref);
    });
}

void PhysicsWorld::MergeStays() {
    // With nothing begun or ended, the list is still sorted and complete.
    if (newStays_.empty() && endedStays_ == 0) return;
    auto byKey = [](const PairRef& a, const PairRef& b) { return a.key < b.key; };
    auto ended = [this](const PairRef& r) { return !Holds(r); };
    // Erasing keeps the remaining order, so just the new references need sorting before the two
    // sorted lists are merged.
    std::erase_if(stays_, ended);
    std::erase_if(newStays_, ended);
    std::sort(newStays_.begin(), newStays_.end(), byKey);
    mergedStays_.clear();
    std::merge(stays_.begin(), stays_.end(), newStays_.begin(), newStays_.end(),
               std::back_inserter(mergedStays_), byKey);
    // Swapping keeps the room of both lists for the next merge.
    stays_.swap(mergedStays_);
    newStays_.clear();
    endedStays_ = 0;
}

void PhysicsWorld::RunOverlapPass() {
    // A board was laid out or something left the extent: the room kept for growing goes.
    if (std::exchange(extentGrew_, false)) Trim();
    // The lists keep their room from pass to pass.
    entered_.clear();
    exited_.clear();
    lastPassExamined_ = 0;
    for (size_t word = std::exchange(movedFirst_, kNoneMoved), end = std::exchange(movedEnd_, 0);
         word < end; ++word)
        for (uint64_t bits = std::exchange(moved_[word], 0); bits != 0; bits &= bits - 1) {
            // The loop clears the lowest set bit each time round. Bit 3 of word 2 stands for slot
            // 2 * 64 + 3 = 131.
            const int p = int(word * 64) + std::countr_zero(bits);
            ++lastPassExamined_;
            FindExits(p);
            FindEntries(p);
        }

    auto byKey = [](const auto& a, const auto& b) { return a.key < b.key; };
    // Sorting by key makes the order of hooks depend on collider order, not on slot numbers or on
    // which shape moved.
    std::sort(entered_.begin(), entered_.end(), byKey);
    std::sort(exited_.begin(), exited_.end(), byKey);
    auto both = [](Collider* a, Collider* b, auto hook) {
        for (Collider* self : {a, b}) {
            Collider* other = self == a ? b : a;
            Object& obj = self->gameObject();
            for (size_t i = 0; i < obj.components().size(); ++i) {
                // Checked before each component because a hook may switch off either collider,
                // which ends the calls for both sides. The component count is read anew each time
                // too, as hooks may change it.
                if (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) return;
                Component* comp = obj.components()[i].get();
                if (comp->IsActiveAndEnabled()) hook(comp, *other);
            }
        }
    };
    auto colliders = [this](const PairRef& r) {
        const Pair& pair = pairs_[size_t(r.pair)];
        return std::pair{proxies_[size_t(pair.proxy[0])].collider,
                         proxies_[size_t(pair.proxy[1])].collider};
    };
    for (const PairRef& r : entered_) {
        // An earlier hook in this loop may have ended the pair.
        if (!Holds(r)) continue;
        const auto [a, b] = colliders(r);
        both(a, b, [](Component* comp, Collider& other) { comp->OnTriggerEnter(other); });
    }
    // Merging after the enter hooks drops pairs they ended, and lets a pair that has just begun
    // get its first stay call in this same pass.
    MergeStays();
    // Stay calls only end pairs, so the list is walked as it stands.
    for (size_t i = 0; i < stays_.size(); ++i) {
        const PairRef r = stays_[i];
        if (!Holds(r)) continue;
        const auto [a, b] = colliders(r);
        both(a, b, [](Component* comp, Collider& other) { comp->OnTriggerStay(other); });
    }
    for (const Exit& x : exited_) {
        // Removing a collider sets its proxy to -1, so an exit is skipped if either side has left
        // the physics world since it was recorded.
        if (x.a->proxy < 0 || x.b->proxy < 0) continue;
        both(x.a, x.b, [](Component* comp, Collider& other) { comp->OnTriggerExit(other); });
    }
}

}  // namespace engine
