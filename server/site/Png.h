#pragma once
#include <string>

#include "pixelart/Image.h"

namespace server {

// The picture as a PNG file, 8-bit RGB (alpha dropped: previews are opaque).
std::string EncodePng(const pixelart::Image& picture);

}  // namespace server
