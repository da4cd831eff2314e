#include "content/art/SpriteLibrary.h"

#include "content/art/BackdropArt.h"
#include "content/art/EffectArt.h"
#include "content/art/FixtureArt.h"
#include "content/art/ItemArt.h"
#include "content/art/MotylArt.h"
#include "content/art/PlayerArt.h"
#include "content/art/SkullArt.h"
#include "content/art/SpiderArt.h"
#include "content/art/SpriteSet.h"
#include "content/art/TerrainArt.h"
#include "content/art/UiArt.h"

namespace content {

namespace art {

SpriteSet BuildSpriteSet() {
    SpriteSet set;
    AddTerrainArt(set);
    AddBackdropArt(set);
    AddFixtureArt(set);
    AddItemArt(set);
    AddPlayerArt(set);
    AddSpiderArt(set);
    AddMotylArt(set);
    AddSkullArt(set);
    AddEffectArt(set);
    AddUiArt(set);
    return set;
}

}  // namespace art

namespace {

// Drawn on first use; a function-local static makes that safe from any thread.
const art::SpriteSet& Library() {
    static const art::SpriteSet library = art::BuildSpriteSet();
    return library;
}

}  // namespace

const SpriteAnimation* FindSprite(const std::string& name) {
    return Library().Find(name);
}

const std::vector<std::string>& SpriteNames() {
    return Library().Names();
}

}  // namespace content
