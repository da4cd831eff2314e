#include "board/EnemyPathManager.h"

using engine::Vec3;

namespace {
// A walker closer than this to the aimed point has reached it and aims at the next one.
constexpr float kPointReachedDistance = 0.05f;
}  // namespace

int EnemyPathManager::WrapIndex(int index) const {
    const int count = int(pathPoints.size());
    if (index < 0) return count - 1;
    if (index >= count) return 0;
    return index;
}

void EnemyPathManager::MoveAlong(engine::Object& walker, int& pathIndex, bool reversePath,
                                 engine::Vec2& previousPosition, float stepLength) const {
    if (pathPoints.empty()) return;
    pathIndex = WrapIndex(pathIndex);
    const engine::Object* point = pathPoints[size_t(pathIndex)].get();
    if (!point) return;
    const Vec3 aim{point->position().x, point->position().y, 0};
    walker.SetPosition(Vec3::MoveTowards(walker.position(), aim, stepLength));
    // The sprites face left; a negative scale mirrors them while moving right or standing.
    const float dx = walker.position().x - previousPosition.x;
    walker.SetScale({dx >= 0 ? -1.f : 1.f, 1, 1});
    previousPosition = walker.position().xy();
    if (Vec3::Distance(walker.position(), aim) < kPointReachedDistance)
        pathIndex += reversePath ? -1 : 1;
}
