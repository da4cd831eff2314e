/*
 * Turns the drawn sprites into texture-ready animations that the game looks up by name. The art
 * families add their pictures to one pixelart set in a fixed order, which also becomes the order
 * of the name list. Build converts that set into a map and a vector of names, and the two public
 * lookup functions read from that single shared result.
 */
#include "content/art/SpriteLibrary.h"

#include <map>

#include "content/art/BackdropArt.h"
#include "content/art/EditorArt.h"
#include "content/art/UiArt.h"
#include "pixelart/EffectArt.h"
#include "pixelart/FixtureArt.h"
#include "pixelart/ItemArt.h"
#include "pixelart/MotylArt.h"
#include "pixelart/PlayerArt.h"
#include "pixelart/SkullArt.h"
#include "pixelart/SpiderArt.h"
#include "pixelart/TerrainArt.h"

namespace content {

namespace art {

pixelart::SpriteSet BuildSpriteSet() {
    pixelart::SpriteSet set;
    pixelart::AddTerrainArt(set);
    AddBackdropArt(set);
    pixelart::AddFixtureArt(set);
    pixelart::AddItemArt(set);
    pixelart::AddPlayerArt(set);
    pixelart::AddSpiderArt(set);
    pixelart::AddMotylArt(set);
    pixelart::AddSkullArt(set);
    pixelart::AddEffectArt(set);
    AddUiArt(set);
    AddEditorArt(set);
    return set;
}

}  // namespace art

namespace {

// Copies the size and pixels across unchanged, so users of the library deal with the engine's
// image type alone.
engine::Image ToTexturePixels(const pixelart::Image& image) {
    engine::Image out;
    out.width = image.width;
    out.height = image.height;
    out.pixels = image.pixels;
    return out;
}

struct Library {
    std::map<std::string, SpriteAnimation> sprites;
    std::vector<std::string> names;
};

Library Build() {
    const pixelart::SpriteSet drawn = art::BuildSpriteSet();
    Library library;
    library.names = drawn.Names();
    for (const std::string& name : library.names) {
        // The names come from the same set, so each lookup is dereferenced without a null check.
        const pixelart::Animation& source = *drawn.Find(name);
        SpriteAnimation& animation = library.sprites[name];
        animation.framesPerSecond = source.framesPerSecond;
        animation.loop = source.loop;
        for (const pixelart::Image& frame : source.frames)
            animation.frames.push_back(ToTexturePixels(frame));
    }
    return library;
}

// Drawn on first use; a function-local static makes that safe from any thread.
const Library& TheLibrary() {
    static const Library library = Build();
    return library;
}

}  // namespace

const SpriteAnimation* FindSprite(const std::string& name) {
    const auto& sprites = TheLibrary().sprites;
    const auto it = sprites.find(name);
    // Points into the static map, which is not changed after Build, so callers may keep the
    // pointer while the program runs.
    return it == sprites.end() ? nullptr : &it->second;
}

const std::vector<std::string>& SpriteNames() {
    return TheLibrary().names;
}

}  // namespace content
