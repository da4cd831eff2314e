#pragma once
#include <cstdint>

#include "pixelart/Image.h"

namespace pixelart {

// Colours shared by several sprite families, so the board reads as one set.

// The dark contour around every board element.
constexpr uint32_t kInk = pixelart::Rgba(22, 16, 28);
// Highlights, glints and the UI icons, which are white so the UI can tint them.
constexpr uint32_t kWhite = pixelart::Rgba(255, 255, 255);

constexpr float kPi = 3.14159265f;

}  // namespace pixelart
