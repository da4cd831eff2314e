#pragma once
#include "platform/core/Image.h"

namespace content {

// The application icon, 256 pixels square: the digger with a diamond on a dark tile.
engine::Image AppIcon();

}  // namespace content
