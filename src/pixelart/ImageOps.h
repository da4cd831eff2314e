#pragma once
#include "pixelart/Image.h"

namespace pixelart {

// Whole-picture transforms used to derive animation frames and directions from one drawing.

Image MirrorX(const Image& src);
// Quarter turns clockwise on screen (1 = the top moves to the right).
Image RotateQuarters(const Image& src, int quarters);
// Scales by `scale` and rotates by `radians` (clockwise on screen) about the point (cx, cy),
// sampling the nearest source pixel so the result stays crisp pixel art.
Image Transform(const Image& src, float scale, float radians, float cx, float cy);
// Moves the picture by whole pixels; what leaves the frame is lost.
Image Shift(const Image& src, int dx, int dy);
// Multiplies every pixel's alpha by k.
Image FadeImage(const Image& src, float k);

}  // namespace pixelart
