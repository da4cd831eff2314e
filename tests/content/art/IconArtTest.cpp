/*
 * Checks the size of the app icon and the opacity at two corners and the middle, read from each
 * pixel's low byte.
 */
#include <gtest/gtest.h>

#include "content/art/IconArt.h"

namespace {

TEST(IconArtTest, TheIconIsSquareWithTransparentCornersAndAnOpaqueMiddle) {
    const engine::Image icon = content::AppIcon();
    EXPECT_EQ(icon.width, 256);
    EXPECT_EQ(icon.height, 256);
    EXPECT_EQ(icon.At(0, 0) & 0xff, 0u);
    EXPECT_EQ(icon.At(255, 255) & 0xff, 0u);
    EXPECT_EQ(icon.At(128, 128) & 0xff, 0xffu);
}

}  // namespace
