#include <gtest/gtest.h>

#include <string>

#include "level/ElementKinds.h"
#include "pixelart/ElementArt.h"

namespace {

// The server draws previews from the element art alone, so every kind's resting sprite must be
// there, a whole tile.
TEST(ElementArtTest, EveryKindsRestingSpriteIsDrawn) {
    const pixelart::SpriteSet art = pixelart::ElementArt();
    for (const level::ElementKind& kind : level::AllKinds()) {
        SCOPED_TRACE(std::string(kind.objectName));
        const pixelart::Animation* sprite = art.Find(std::string(kind.sprite));
        ASSERT_NE(sprite, nullptr);
        ASSERT_FALSE(sprite->frames.empty());
        EXPECT_EQ(sprite->frames.front().width, pixelart::kSpriteSize);
        EXPECT_EQ(sprite->frames.front().height, pixelart::kSpriteSize);
    }
}

}  // namespace
