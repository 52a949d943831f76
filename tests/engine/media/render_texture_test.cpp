/*
 * Checks the life of render textures: creating, clearing, releasing and destroying them. The
 * active target is one static pointer shared by all textures, and a clear acts on whichever
 * texture it names, so callers save it and put it back.
 */
#include <gtest/gtest.h>

#include "engine/media/render_texture.h"

namespace {

using engine::Color32;
using engine::RenderTexture;

TEST(RenderTextureTest, ClearingTheActiveTargetMakesItTransparentBlackAndLeavesOthers) {
    RenderTexture video(4, 3, 24);
    RenderTexture other(2, 2);
    ASSERT_TRUE(video.Create());
    ASSERT_TRUE(other.Create());
    EXPECT_EQ(video.depth, 24);
    video.SetPixel32(1, 1, {9, 9, 9, 255});
    other.SetPixel32(0, 0, {7, 7, 7, 255});

    RenderTexture::SetActive(&other);
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(&video);
    // Taken after the pixel write, so a higher number later can only come from the clear.
    const auto version = video.pixelsVersion();
    RenderTexture::ClearActive(true, true, {0, 0, 0, 0});
    RenderTexture::SetActive(previous);

    EXPECT_EQ(RenderTexture::active(), &other) << "the previous target is back";
    ASSERT_EQ(video.GetPixels32().size(), 12u);
    for (const Color32& pixel : video.GetPixels32()) EXPECT_EQ(pixel, (Color32{0, 0, 0, 0}));
    EXPECT_GT(video.pixelsVersion(), version) << "the renderer hears of the clear";
    EXPECT_EQ(other.GetPixel32(0, 0), (Color32{7, 7, 7, 255}));
}

TEST(RenderTextureTest, ReleaseFreesThePixelsAndKeepsTheSize) {
    RenderTexture texture(8, 8, 24);
    ASSERT_TRUE(texture.Create());
    texture.Release();
    EXPECT_FALSE(texture.IsCreated());
    EXPECT_TRUE(texture.GetPixels32().empty());
    EXPECT_EQ(texture.width, 8);
    // Release kept the size, so the texture can be created again without being told it: 8 × 8
    // gives 64 pixels.
    ASSERT_TRUE(texture.Create());
    EXPECT_EQ(texture.GetPixels32().size(), 64u);
}

TEST(RenderTextureTest, AFreedTargetIsNoLongerActiveAndClearingNothingIsHarmless) {
    {
        RenderTexture texture(2, 2);
        RenderTexture::SetActive(&texture);
    }
    // The texture left its scope while active, and the static pointer was reset rather than left
    // dangling.
    EXPECT_EQ(RenderTexture::active(), nullptr);
    RenderTexture::ClearActive(true, true, {1, 1, 1, 1});
    // A size of zero can't be created; Create reports that by returning false.
    RenderTexture empty(0, 0);
    EXPECT_FALSE(empty.Create());
}

}  // namespace
