#include "board/BoardExtent.h"

#include <algorithm>
#include <cmath>

#include "board/BoardPlay.h"

void BoardExtent::Include(engine::Vec2 position) {
    const int x = int(std::lround(position.x));
    const int y = int(std::lround(position.y));
    if (IsEmpty()) {
        minX = maxX = x;
        minY = maxY = y;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

bool BoardExtent::Contains(engine::Vec2 position, float reach) const {
    if (IsEmpty()) return true;
    // Half a cell of slack: a cell's centre lies on the integer, its area half a unit around it.
    const float slack = reach + 0.5f;
    return position.x > float(minX) - slack && position.x < float(maxX) + slack &&
           position.y > float(minY) - slack && position.y < float(maxY) + slack;
}

bool IsOffTheBoard(const BoardPlay* gameplayManager, engine::Vec3 position) {
    return gameplayManager && !gameplayManager->boardExtent.Contains(position.xy(), kOffBoardReach);
}
