#pragma once
#include <map>
#include <mutex>
#include <vector>

#include "level/Level.h"
#include "pixelart/Image.h"
#include "pixelart/SpriteSet.h"

namespace server {

// The box a board's picture is fitted into, and the most pixels a cell may take (a small board
// is not blown up past it).
struct PictureSize {
    int maxWidth;
    int maxHeight;
    int maxCell;
};
inline constexpr PictureSize kThumbnail{320, 200, 16};
inline constexpr PictureSize kLargePicture{960, 600, 32};

// Draws levels as the game shows them at rest, with the game's own element art: each cell is
// its element's sprite over the board's background, scaled down to whole pixels a cell (a board
// too large for one pixel a cell gets one cell's colour a pixel).
class BoardPainter {
public:
    pixelart::Image Paint(const level::Level& level, PictureSize size) const;

private:
    // The tile of every kind (by storage id; 0 the empty cell) at `cell` pixels square. The art
    // is drawn at the first picture, so a server nobody looks at never draws it.
    const std::vector<pixelart::Image>& Tiles(int cell) const;

    mutable std::mutex mutex;
    mutable std::vector<pixelart::Image> fullSize;
    mutable std::map<int, std::vector<pixelart::Image>> scaled;
};

}  // namespace server
