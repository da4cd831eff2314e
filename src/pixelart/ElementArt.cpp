/*
 * Passes one sprite set through the adders of the art groups in turn and returns it. Each call
 * draws the whole set again, so callers should keep the result.
 */
#include "pixelart/ElementArt.h"

#include "pixelart/EffectArt.h"
#include "pixelart/FixtureArt.h"
#include "pixelart/ItemArt.h"
#include "pixelart/MotylArt.h"
#include "pixelart/PlayerArt.h"
#include "pixelart/SkullArt.h"
#include "pixelart/SpiderArt.h"
#include "pixelart/TerrainArt.h"

namespace pixelart {

SpriteSet ElementArt() {
    SpriteSet set;
    AddTerrainArt(set);
    AddFixtureArt(set);
    AddItemArt(set);
    AddPlayerArt(set);
    AddSpiderArt(set);
    AddMotylArt(set);
    AddSkullArt(set);
    AddEffectArt(set);
    return set;
}

}  // namespace pixelart
