#include "site/Png.h"

#include <png.h>

#include <csetjmp>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
    try {
        static_cast<std::string*>(png_get_io_ptr(png))
            ->append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
        png_error(png, "out of memory");
    }
}

void NoFlush(png_structp) {}

void NoWarnings(png_structp, png_const_charp) {}

// libpng reports an error by a long jump back to the setjmp here, so nothing between them may
// need a destructor: the caller owns the row buffer.
bool Write(png_structp png, png_infop info, const pixelart::Image& picture, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Fast compression: a preview is made while a page waits for it, then kept.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            row[3 * x] = static_cast<png_byte>(p >> 24);
            row[3 * x + 1] = static_cast<png_byte>(p >> 16);
            row[3 * x + 2] = static_cast<png_byte>(p >> 8);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::string EncodePng(const pixelart::Image& picture) {
    if (picture.width <= 0 || picture.height <= 0) throw std::runtime_error("png: empty picture");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, NoWarnings);
    if (!png) throw std::runtime_error("png: out of memory");
    png_infop info = png_create_info_struct(png);
    std::string out;
    std::vector<png_byte> row(static_cast<std::size_t>(picture.width) * 3);
    bool written = false;
    if (info) {
        png_set_write_fn(png, &out, Append, NoFlush);
        written = Write(png, info, picture, row.data());
    }
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("png: the picture could not be written");
    return out;
}

}  // namespace server
