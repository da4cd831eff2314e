/*
 * Paints a level into an image by copying prepared square tiles. DrawTiles makes the tiles at full
 * size, Tiles shrinks them and keeps one set for each cell size asked for, and Paint chooses the
 * size that fits the box. A tile's index is the numeric value of its level::Kind, with the empty
 * cell at 0, so the order in DrawTiles has to follow that enum. The mutex guards the two caches,
 * which const calls fill on demand.
 */
#include "site/BoardPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/ElementKinds.h"
#include "pixelart/ElementArt.h"
#include "pixelart/PixelCanvas.h"

namespace server {
namespace {

// Pixels are packed with red in the top byte, then green and blue, which leaves alpha in the
// lowest.
constexpr std::uint32_t kOpaque = 0xff;

pixelart::Image FirstFrame(const pixelart::SpriteSet& art, std::string_view name) {
    const pixelart::Animation* sprite = art.Find(std::string(name));
    if (!sprite || sprite->frames.empty()) {
        return pixelart::Image(pixelart::kSpriteSize, pixelart::kSpriteSize);
    }
    return sprite->frames.front();
}

// Each output pixel is the mean of the source pixels it covers.
pixelart::Image ScaleDown(const pixelart::Image& source, int size) {
    pixelart::Image out(size, size);
    for (int ty = 0; ty < size; ++ty) {
        // Shrinking 32 rows to 10, output row 0 covers source rows 0 to 2 and row 1 covers 3 to 5.
        // The max keeps at least one row in the range when size is larger than the source, so n
        // below is never zero.
        const int y0 = ty * source.height / size;
        const int y1 = std::max(y0 + 1, (ty + 1) * source.height / size);
        for (int tx = 0; tx < size; ++tx) {
            const int x0 = tx * source.width / size;
            const int x1 = std::max(x0 + 1, (tx + 1) * source.width / size);
            std::uint32_t r = 0, g = 0, b = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const std::uint32_t p = source.At(x, y);
                    r += p >> 24;
                    g += (p >> 16) & 0xff;
                    b += (p >> 8) & 0xff;
                }
            }
            const std::uint32_t n = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
            // Adding n / 2 rounds to the nearest value: a sum of 7 over 4 pixels gives 2, not 1.
            out.At(tx, ty) = pixelart::Rgba(static_cast<std::uint8_t>((r + n / 2) / n),
                                            static_cast<std::uint8_t>((g + n / 2) / n),
                                            static_cast<std::uint8_t>((b + n / 2) / n));
        }
    }
    return out;
}

// Copies row by row with no blending and no clipping, so the tile has to lie wholly inside the
// target.
void Blit(pixelart::Image& into, const pixelart::Image& tile, int left, int top) {
    for (int y = 0; y < tile.height; ++y) {
        std::copy_n(&tile.pixels[static_cast<std::size_t>(y) * tile.width], tile.width,
                    &into.pixels[static_cast<std::size_t>(top + y) * into.width + left]);
    }
}

// Every kind's sprite at rest over the background, opaque, at full size; the empty cell first.
std::vector<pixelart::Image> DrawTiles() {
    const pixelart::SpriteSet art = pixelart::ElementArt();
    const pixelart::Image background = FirstFrame(art, "Background");
    std::vector<pixelart::Image> tiles{background};
    // Kinds run from 1 to kKindCount inclusive, as index 0 is already taken by the bare
    // background.
    for (std::size_t id = 1; id <= level::kKindCount; ++id) {
        const level::ElementKind& kind = level::KindInfo(static_cast<level::Kind>(id));
        pixelart::PixelCanvas tile(background.width, background.height);
        tile.Draw(background);
        tile.Draw(FirstFrame(art, kind.sprite));
        tiles.push_back(tile.TakeImage());
    }
    for (pixelart::Image& tile : tiles) {
        for (std::uint32_t& p : tile.pixels) p |= kOpaque;
    }
    return tiles;
}

}  // namespace

// The reference stays good after the lock is released, because a std::map does not move its
// entries and none is ever erased. The lock is held while drawing, so a second caller waits
// instead of drawing the same set again.
const std::vector<pixelart::Image>& BoardPainter::Tiles(int cell) const {
    std::lock_guard lock(mutex);
    if (fullSize.empty()) fullSize = DrawTiles();
    auto found = scaled.find(cell);
    if (found == scaled.end()) {
        std::vector<pixelart::Image> tiles;
        for (const pixelart::Image& tile : fullSize) tiles.push_back(ScaleDown(tile, cell));
        found = scaled.emplace(cell, std::move(tiles)).first;
    }
    return found->second;
}

pixelart::Image BoardPainter::Paint(const level::Level& level, PictureSize size) const {
    const level::Extent& bounds = level.Bounds();
    // An empty level has no size to divide by, so its picture is a single background tile.
    if (bounds.IsEmpty()) return Tiles(size.maxCell).front();
    const double width = level.Width(), height = level.Height();
    // The tighter side decides: 40 by 20 cells in a box of 320 by 200 give min(8, 10), so 8 pixels
    // a cell.
    const double fit = std::min(size.maxWidth / width, size.maxHeight / height);
    if (fit >= 1) {
        // Rounding down keeps the picture inside the box. A level of 10 by 10 cells would fit the
        // thumbnail box at 20 pixels a cell but is held to 16.
        const int cell = std::min(size.maxCell, static_cast<int>(fit));
        const std::vector<pixelart::Image>& tiles = Tiles(cell);
        pixelart::Image picture(level.Width() * cell, level.Height() * cell);
        for (int row = 0; row < level.Height(); ++row) {
            for (int column = 0; column < level.Width(); ++column) {
                Blit(picture, tiles.front(), column * cell, row * cell);
            }
        }
        for (const level::Element& e : level.Elements()) {
            // Level y grows upwards and picture rows grow downwards, so the cells at maxY land in
            // the top row.
            Blit(picture, tiles[static_cast<std::size_t>(e.kind)], (e.cell.x - bounds.minX) * cell,
                 (bounds.maxY - e.cell.y) * cell);
        }
        return picture;
    }
    // Less than a pixel a cell: each pixel shows the cell at its centre.
    const std::vector<pixelart::Image>& colours = Tiles(1);
    // A long, thin level could round to nothing: 1000 by 2 cells in a box 320 wide have a fit of
    // 0.32, and the height of 0.64 becomes 1.
    const int pictureWidth = std::max(1, static_cast<int>(width * fit));
    const int pictureHeight = std::max(1, static_cast<int>(height * fit));
    pixelart::Image picture(pictureWidth, pictureHeight);
    for (int py = 0; py < pictureHeight; ++py) {
        // Half a pixel is added to sample at the centre: with a fit of 0.5, pixel 0 shows the cell
        // at offset 1 and pixel 1 the one at offset 3.
        const int y = bounds.maxY - static_cast<int>((py + 0.5) / fit);
        for (int px = 0; px < pictureWidth; ++px) {
            const int x = bounds.minX + static_cast<int>((px + 0.5) / fit);
            picture.At(px, py) = colours[static_cast<std::size_t>(level.KindAt({x, y}))].At(0, 0);
        }
    }
    return picture;
}

}  // namespace server
