#include "platform/physics/Physics.h"

#include <algorithm>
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
    if (o.x >= b.minX - m && o.x <= b.maxX + m && o.y >= b.minY - m && o.y <= b.maxY + m) return 0;
    float tMin = 0, tMax = length + m;
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y};
    const float mins[2] = {b.minX, b.minY}, maxs[2] = {b.maxX, b.maxY};
    for (int a = 0; a < 2; ++a) {
        if (std::fabs(ds[a]) < 1e-12f) {
            if (os[a] < mins[a] - m || os[a] > maxs[a] + m) return -1;
            continue;
        }
        float t1 = (mins[a] - os[a]) / ds[a], t2 = (maxs[a] - os[a]) / ds[a];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return -1;
    }
    return tMin;
}

float RayCircle(Vec2 o, Vec2 d, Vec2 c, float r, float length) {
    const Vec2 m = o - c;
    const float grazeR = r + kTouchMargin;
    if (m.SqrMagnitude() <= grazeR * grazeR) return 0;
    const float b = m.x * d.x + m.y * d.y;
    if (b > 0) return -1;
    const float cc = m.SqrMagnitude() - r * r;
    float disc = b * b - cc;
    if (disc < 0) {
        if (b * b - (m.SqrMagnitude() - grazeR * grazeR) < 0) return -1;
        disc = 0;
    }
    const float t = -b - std::sqrt(disc);
    return t <= length + kTouchMargin ? std::max(t, 0.f) : -1;
}

}  // namespace

bool PhysicsWorld::CircleOverlapsBox(Vec2 c, float r, const Aabb& b) {
    const float px = std::clamp(c.x, b.minX, b.maxX), py = std::clamp(c.y, b.minY, b.maxY);
    const float dx = c.x - px, dy = c.y - py;
    if (dx == 0 && dy == 0) return true;  // centre inside the box
    const float rr = r - kTouchMargin;
    return rr > 0 && dx * dx + dy * dy < rr * rr;
}

void PhysicsWorld::Reshape(Proxy& px) {
    // The same sums as Collider::Bounds, with the centre and extents worked out once.
    const Collider& c = *px.collider;
    px.circle = c.shape == Collider::Shape::Circle;
    px.centre = c.Centre();
    px.radius = c.WorldRadius();
    const Vec2 h = px.circle ? Vec2{px.radius, px.radius} : c.HalfExtents();
    px.bounds = {px.centre.x - h.x, px.centre.y - h.y, px.centre.x + h.x, px.centre.y + h.y};
}

bool PhysicsWorld::ProxiesOverlap(const Proxy& a, const Proxy& b) {
    if (!a.circle && !b.circle) {
        const Aabb &x = a.bounds, &y = b.bounds;
        return std::min(x.maxX, y.maxX) - std::max(x.minX, y.minX) > kTouchMargin &&
               std::min(x.maxY, y.maxY) - std::max(x.minY, y.minY) > kTouchMargin;
    }
    if (a.circle && b.circle) {
        const float r = a.radius + b.radius - kTouchMargin;
        return (a.centre - b.centre).SqrMagnitude() < r * r;
    }
    const Proxy& circle = a.circle ? a : b;
    const Proxy& box = a.circle ? b : a;
    return CircleOverlapsBox(circle.centre, circle.radius, box.bounds);
}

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
    if (c->proxy >= 0) return;
    int p;
    if (!freeProxies_.empty()) {
        p = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        p = int(proxies_.size());
        proxies_.emplace_back();
    }
    proxies_[p] = Proxy{};
    proxies_[p].collider = c;
    c->proxy = p;
    InsertCells(p);
    proxies_[p].dirty = true;
    dirty_.push_back(p);
}

void PhysicsWorld::Remove(Collider* c) {
    const int p = c->proxy;
    if (p < 0 || p >= int(proxies_.size()) || proxies_[p].collider != c) return;
    DropPairs(p);
    EraseCells(p);
    proxies_[p].collider = nullptr;
    proxies_[p].dirty = false;
    c->proxy = -1;
    freeProxies_.push_back(p);
}

void PhysicsWorld::Moved(Collider* c) {
    const int p = c->proxy;
    if (p < 0) return;
    Proxy& px = proxies_[p];
    Reshape(px);
    const Aabb& b = px.bounds;
    if (CellOf(b.minX + kTouchMargin) != px.cellMinX ||
        CellOf(b.minY + kTouchMargin) != px.cellMinY ||
        CellOf(b.maxX - kTouchMargin) != px.cellMaxX ||
        CellOf(b.maxY - kTouchMargin) != px.cellMaxY) {
        EraseCells(p);
        InsertCells(p);
    } else {
        Touch(px);
    }
    if (!px.dirty) {
        px.dirty = true;
        dirty_.push_back(p);
    }
}

void PhysicsWorld::Clear() {
    for (auto& px : proxies_)
        if (px.collider) px.collider->proxy = -1;
    proxies_.clear();
    freeProxies_.clear();
    cells_.clear();
    links_.clear();
    freeLink_ = -1;
    watchers_.clear();
    freeWatchers_.clear();
    cellX0_ = cellY0_ = cellsWide_ = cellsHigh_ = 0;
    dirty_.clear();
    pairs_.clear();
    stayPairs_.clear();
}

void PhysicsWorld::Cover(int minX, int minY, int maxX, int maxY) {
    if (cellsWide_ > 0 && minX >= cellX0_ && minY >= cellY0_ && maxX < cellX0_ + cellsWide_ &&
        maxY < cellY0_ + cellsHigh_)
        return;
    int x0 = minX, y0 = minY, x1 = maxX, y1 = maxY;
    if (cellsWide_ > 0) {
        // Half the current size again on each side that grows, so a board laid out cell by
        // cell regrows a few times, not once per row.
        const int padX = std::max(8, cellsWide_ / 2), padY = std::max(8, cellsHigh_ / 2);
        x0 = minX < cellX0_ ? minX - padX : cellX0_;
        y0 = minY < cellY0_ ? minY - padY : cellY0_;
        x1 = maxX >= cellX0_ + cellsWide_ ? maxX + padX : cellX0_ + cellsWide_ - 1;
        y1 = maxY >= cellY0_ + cellsHigh_ ? maxY + padY : cellY0_ + cellsHigh_ - 1;
    }
    const size_t wide = size_t(x1 - x0) + 1;
    std::vector<Cell> grown(wide * (size_t(y1 - y0) + 1));
    for (int y = 0; y < cellsHigh_; ++y)
        for (int x = 0; x < cellsWide_; ++x)
            grown[size_t(y + cellY0_ - y0) * wide + size_t(x + cellX0_ - x0)] =
                cells_[size_t(y) * size_t(cellsWide_) + size_t(x)];
    cells_ = std::move(grown);
    // A watched box may reach past the old extent, where no cell could note the watch.
    for (size_t t = 0; t < watchers_.size(); ++t)
        if (Component* c = watchers_[t].component; c && wake) wake(c);
    cellX0_ = x0;
    cellY0_ = y0;
    cellsWide_ = x1 - x0 + 1;
    cellsHigh_ = y1 - y0 + 1;
}

void PhysicsWorld::InsertCells(int p) {
    Proxy& px = proxies_[p];
    Reshape(px);
    const Aabb b = px.bounds;
    px.cellMinX = CellOf(b.minX + kTouchMargin);
    px.cellMinY = CellOf(b.minY + kTouchMargin);
    px.cellMaxX = CellOf(b.maxX - kTouchMargin);
    px.cellMaxY = CellOf(b.maxY - kTouchMargin);
    Cover(px.cellMinX, px.cellMinY, px.cellMaxX, px.cellMaxY);
    for (int cy = px.cellMinY; cy <= px.cellMaxY; ++cy)
        for (int cx = px.cellMinX; cx <= px.cellMaxX; ++cx) {
            Cell& cell = cells_[Index(cx, cy)];
            cell.colliders = NewLink(p, 0, cell.colliders);
        }
    Touch(px);
}

void PhysicsWorld::EraseCells(int p) {
    Proxy& px = proxies_[p];
    for (int cy = px.cellMinY; cy <= px.cellMaxY; ++cy)
        for (int cx = px.cellMinX; cx <= px.cellMaxX; ++cx) {
            int* at = &cells_[Index(cx, cy)].colliders;
            while (links_[size_t(*at)].value != p) at = &links_[size_t(*at)].next;
            const int gone = *at;
            *at = links_[size_t(gone)].next;
            FreeLink(gone);
        }
    Touch(px);
    px.cellMaxX = px.cellMinX - 1;
}

void PhysicsWorld::DropPairs(int p) {
    Proxy& px = proxies_[p];
    for (int q : px.partners) {
        auto& qp = proxies_[q].partners;
        qp.erase(std::remove(qp.begin(), qp.end(), p), qp.end());
        const auto a = px.collider->order(), b = proxies_[q].collider->order();
        ErasePair({std::min(a, b), std::max(a, b)});
    }
    px.partners.clear();
}

void PhysicsWorld::ErasePair(const PairKey& key) {
    if (pairs_.erase(key)) stayPairs_.erase(key);
}

bool PhysicsWorld::ListensForStay(const Collider& a, const Collider& b) {
    for (const auto& comp : a.gameObject().components())
        if ((comp->hooks() & Component::kTriggerStay) && comp->ListensForStay(b)) return true;
    return false;
}

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float length, int layerMask,
                                 const Object* ignore, const Object* ignoreAlso) const {
    RaycastHit best;
    const float len = direction.Magnitude();
    if (len == 0) return best;
    const Vec2 d = direction * (1 / len);
    const Aabb box = RayBounds(origin, direction, length);
    unsigned long long bestOrder = ~0ull;
    ForEachInBox(box, [&](int p) {
        Collider* c = proxies_[p].collider;
        if (!Usable(c, layerMask) || &c->gameObject() == ignore || &c->gameObject() == ignoreAlso)
            return;
        const Proxy& px = proxies_[size_t(p)];
        const float t = px.circle ? RayCircle(origin, d, px.centre, px.radius, length)
                                  : RayBox(origin, d, px.bounds, length);
        if (t < 0) return;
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
        Collider* c = proxies_[p].collider;
        if (Usable(c, layerMask) && CircleHits(proxies_[size_t(p)], centre, radius))
            found.push_back(c);
    });
    std::sort(found.begin(), found.end(),
              [](Collider* a, Collider* b) { return a->order() < b->order(); });
    return found;
}

Collider* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, int layerMask) const {
    return OverlapCircleFirst(centre, radius, layerMask, [](const Collider&) { return true; });
}

bool PhysicsWorld::CircleHits(const Proxy& px, Vec2 centre, float radius) {
    if (!px.circle) return CircleOverlapsBox(centre, radius, px.bounds);
    const float r = radius + px.radius - kTouchMargin;
    return (px.centre - centre).SqrMagnitude() < r * r;
}

Aabb PhysicsWorld::RayBounds(Vec2 origin, Vec2 direction, float length) {
    const float len = direction.Magnitude();
    if (len == 0) return {origin.x, origin.y, origin.x, origin.y};
    const Vec2 end = origin + direction * (1 / len) * length;
    // Widened by the margin, so that a graze along a cell's border finds the shape beyond it.
    return {std::min(origin.x, end.x) - kTouchMargin, std::min(origin.y, end.y) - kTouchMargin,
            std::max(origin.x, end.x) + kTouchMargin, std::max(origin.y, end.y) + kTouchMargin};
}

int PhysicsWorld::NewLink(int value, uint32_t generation, int next) {
    int l;
    if (freeLink_ >= 0) {
        l = freeLink_;
        freeLink_ = links_[size_t(l)].next;
    } else {
        l = int(links_.size());
        links_.emplace_back();
    }
    links_[size_t(l)] = {value, generation, next};
    return l;
}

void PhysicsWorld::FreeLink(int l) {
    links_[size_t(l)].next = freeLink_;
    freeLink_ = l;
}

void PhysicsWorld::Touch(const Proxy& px) {
    for (int cy = px.cellMinY; cy <= px.cellMaxY; ++cy)
        for (int cx = px.cellMinX; cx <= px.cellMaxX; ++cx) {
            Cell& cell = cells_[Index(cx, cy)];
            ++cell.stamp;
            if (cell.watches >= 0) WakeWatchers(cell);
        }
}

void PhysicsWorld::WakeWatchers(Cell& cell) {
    int l = cell.watches;
    cell.watches = -1;
    while (l >= 0) {
        const Link note = links_[size_t(l)];
        FreeLink(l);
        const Watcher& w = watchers_[size_t(note.value)];
        if (w.generation == note.generation && w.component && wake) wake(w.component);
        l = note.next;
    }
}

int PhysicsWorld::Watch(const Aabb& box, Component* component) {
    int t;
    if (!freeWatchers_.empty()) {
        t = freeWatchers_.back();
        freeWatchers_.pop_back();
    } else {
        t = int(watchers_.size());
        watchers_.emplace_back();
    }
    Watcher& w = watchers_[size_t(t)];
    w.component = component;
    const CellRange r = Clip(box);
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) {
            // Notes of ended watches go as the cell is passed, so they never pile up.
            int* at = &cells_[Index(cx, cy)].watches;
            while (*at >= 0) {
                const Link& note = links_[size_t(*at)];
                if (watchers_[size_t(note.value)].generation == note.generation) {
                    at = &links_[size_t(*at)].next;
                    continue;
                }
                const int gone = *at;
                *at = note.next;
                FreeLink(gone);
            }
            Cell& cell = cells_[Index(cx, cy)];
            cell.watches = NewLink(t, w.generation, cell.watches);
        }
    return t;
}

void PhysicsWorld::Unwatch(int ticket) {
    if (ticket < 0 || size_t(ticket) >= watchers_.size()) return;
    Watcher& w = watchers_[size_t(ticket)];
    if (!w.component) return;
    w.component = nullptr;
    ++w.generation;
    freeWatchers_.push_back(ticket);
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) const {
    std::vector<Collider*> found;
    ForEachInBox({point.x, point.y, point.x, point.y}, [&](int p) {
        Collider* c = proxies_[p].collider;
        if (!Usable(c, layerMask)) return;
        const Proxy& px = proxies_[size_t(p)];
        bool hit;
        if (!px.circle) {
            const Aabb& b = px.bounds;
            hit = point.x >= b.minX && point.x <= b.maxX && point.y >= b.minY && point.y <= b.maxY;
        } else {
            hit = (px.centre - point).SqrMagnitude() <= px.radius * px.radius;
        }
        if (hit) found.push_back(c);
    });
    std::sort(found.begin(), found.end(),
              [](Collider* a, Collider* b) { return a->order() < b->order(); });
    return found;
}

void PhysicsWorld::RunOverlapPass() {
    using Key = PairKey;
    // The lists keep their room from pass to pass.
    auto& entered = entered_;
    auto& exited = exited_;
    auto& work = work_;
    entered.clear();
    exited.clear();
    work.clear();
    work.swap(dirty_);
    std::sort(work.begin(), work.end());
    lastPassExamined_ = 0;
    for (int p : work) {
        Proxy& px = proxies_[p];
        px.dirty = false;
        Collider* c = px.collider;
        if (!c) continue;
        ++lastPassExamined_;
        // Partners that no longer overlap.
        for (size_t i = 0; i < px.partners.size();) {
            const int q = px.partners[i];
            Collider* o = proxies_[q].collider;
            if (ProxiesOverlap(px, proxies_[q])) {
                ++i;
                continue;
            }
            const Key key{std::min(c->order(), o->order()), std::max(c->order(), o->order())};
            ErasePair(key);
            px.partners.erase(px.partners.begin() + long(i));
            auto& qp = proxies_[q].partners;
            qp.erase(std::remove(qp.begin(), qp.end(), p), qp.end());
            exited.push_back({key, {c, o}});
        }
        // New partners.
        ForEachInBox(px.bounds, [&](int q) {
            if (q == p) return;
            Collider* o = proxies_[q].collider;
            if (!o || &o->gameObject() == &c->gameObject()) return;
            if (std::find(px.partners.begin(), px.partners.end(), q) != px.partners.end()) return;
            if (!ProxiesOverlap(px, proxies_[q])) return;
            const Key key{std::min(c->order(), o->order()), std::max(c->order(), o->order())};
            const auto pr = c->order() < o->order() ? std::pair{p, q} : std::pair{q, p};
            pairs_[key] = pr;
            if (ListensForStay(*c, *o) || ListensForStay(*o, *c)) stayPairs_[key] = pr;
            px.partners.push_back(q);
            proxies_[q].partners.push_back(p);
            entered.push_back({key, pr});
        });
    }

    std::sort(entered.begin(), entered.end());
    std::sort(exited.begin(), exited.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    auto both = [](Collider* a, Collider* b, auto hook) {
        for (Collider* self : {a, b}) {
            Collider* other = self == a ? b : a;
            Object& obj = self->gameObject();
            for (size_t i = 0; i < obj.components().size(); ++i) {
                if (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) return;
                Component* comp = obj.components()[i].get();
                if (comp->IsActiveAndEnabled()) hook(comp, *other);
            }
        }
    };
    for (auto& [key, pr] : entered) {
        if (!pairs_.count(key)) continue;
        both(proxies_[pr.first].collider, proxies_[pr.second].collider,
             [](Component* comp, Collider& other) { comp->OnTriggerEnter(other); });
    }
    staying_.assign(stayPairs_.begin(), stayPairs_.end());
    for (auto& [key, pr] : staying_) {
        if (!stayPairs_.count(key)) continue;
        both(proxies_[pr.first].collider, proxies_[pr.second].collider,
             [](Component* comp, Collider& other) { comp->OnTriggerStay(other); });
    }
    for (auto& [key, pr] : exited) {
        Collider* a = pr.first;
        Collider* b = pr.second;
        if (a->proxy < 0 || b->proxy < 0) continue;
        both(a, b, [](Component* comp, Collider& other) { comp->OnTriggerExit(other); });
    }
}

}  // namespace engine
