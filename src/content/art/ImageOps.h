#pragma once
#include "platform/core/Image.h"

namespace content::art {

// Whole-picture transforms used to derive animation frames and directions from one drawing.

engine::Image MirrorX(const engine::Image& src);
// Quarter turns clockwise on screen (1 = the top moves to the right).
engine::Image RotateQuarters(const engine::Image& src, int quarters);
// Scales by `scale` and rotates by `radians` (clockwise on screen) about the point (cx, cy),
// sampling the nearest source pixel so the result stays crisp pixel art.
engine::Image Transform(const engine::Image& src, float scale, float radians, float cx, float cy);
// Moves the picture by whole pixels; what leaves the frame is lost.
engine::Image Shift(const engine::Image& src, int dx, int dy);
// Multiplies every pixel's alpha by k.
engine::Image FadeImage(const engine::Image& src, float k);

}  // namespace content::art
