#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/core/Name.h"

namespace engine {

// Tiles drawn behind every sprite wherever the main camera looks, one per world cell (cells are
// centred on whole coordinates), except over a hole of cells that the scene draws itself: the
// rock around a board, however far the camera goes. The tiles are the pieces of one picture,
// `columns` wide, row by row from its top left, and the picture repeats across the world. They
// darken with their distance from the hole.
class Backdrop : public Component {
public:
    std::vector<Name> tiles;
    int columns = 1;
    // The cells left clear, from the lower left to the upper right; none while maxX < minX.
    int holeMinX = 0, holeMinY = 0, holeMaxX = -1, holeMaxY = -1;
    // Brightness of the tiles farthest from the hole (1 beside it), reached this many cells out.
    float farShade = 1;
    int shadeReach = 1;
    // Drawn instead of tiles where a tile would be only a few pixels wide.
    Color farColor = Color::FromBytes(0, 0, 0);

    bool InHole(int x, int y) const {
        return x >= holeMinX && x <= holeMaxX && y >= holeMinY && y <= holeMaxY;
    }
    // The index into tiles of a cell's tile (tiles must not be empty). World y grows upwards and
    // the picture's rows downwards.
    size_t TileIndex(int x, int y) const {
        const int cols = columns > 0 ? columns : 1;
        const int rows = std::max(1, int(tiles.size()) / cols);
        const int col = ((x % cols) + cols) % cols;
        const int row = ((-y % rows) + rows) % rows;
        return size_t(row * cols + col) % tiles.size();
    }
    // The brightness of a cell's tile: 1 beside the hole, falling to farShade shadeReach cells
    // away (cells count in the larger of the two directions).
    float ShadeAt(int x, int y) const {
        if (holeMaxX < holeMinX || holeMaxY < holeMinY || shadeReach < 1) return 1;
        const int dx = x < holeMinX ? holeMinX - x : x > holeMaxX ? x - holeMaxX : 0;
        const int dy = y < holeMinY ? holeMinY - y : y > holeMaxY ? y - holeMaxY : 0;
        const int d = (dx > dy ? dx : dy) - 1;
        if (d <= 0) return 1;
        if (d >= shadeReach) return farShade;
        return 1 + (farShade - 1) * float(d) / float(shadeReach);
    }
};

}  // namespace engine
