#pragma once
#include <string>

#include "platform/core/Image.h"

namespace engine {

// Writes the picture as a PNG file; false (and a log line) when it cannot.
bool WritePng(const std::string& path, const Image& image);

}  // namespace engine
