#pragma once
#include "pixelart/SpriteSet.h"

namespace pixelart {

// Every sprite of the board's elements and their effects, drawn from scratch: what the game
// shows on the board and the server draws its previews with.
SpriteSet ElementArt();

}  // namespace pixelart
