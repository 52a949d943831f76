/*
 * Checks two ways of making a resized texture copy by stretching a black and a white pixel to four
 * and comparing the red values. The two differ in where they sample the source, so the same input
 * gives different greys. Bad input must yield a null result and a logged error.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/media/texture.h"
#include "foundation/drawing/texture2d_extensions.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::Texture2DExtensions;

class Texture2DExtensionsTest : public lexiburst::test::EngineTest {
protected:
    // Black on the left, white on the right.
    std::shared_ptr<engine::Texture2D> BlackWhite() {
        auto texture = std::make_shared<engine::Texture2D>(2, 1);
        texture->SetPixel(0, 0, engine::Color::black());
        texture->SetPixel(1, 0, engine::Color::white());
        // The source is marked unreadable, so both copy methods must cope with a texture whose
        // pixels are not open to direct reading.
        texture->isReadable = false;
        return texture;
    }
    static std::vector<int> Reds(const engine::Texture2D& texture) {
        std::vector<int> reds;
        for (int x = 0; x < texture.width; ++x) reds.push_back(texture.GetPixel32(x, 0).r);
        return reds;
    }
};

TEST_F(Texture2DExtensionsTest, TheRenderTextureCopySamplesEachNewPixelAtItsCenter) {
    auto copy = Texture2DExtensions::CreateResizedCopyUsingRenderTexture(BlackWhite(), 4, 1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width, 4);
    EXPECT_EQ(copy->height, 1);
    // Centres fall at source positions -0.25, 0.25, 0.75 and 1.25; clamped to 0..1 and times 255
    // they round to 0, 64, 191 and 255.
    EXPECT_EQ(Reds(*copy), (std::vector<int>{0, 64, 191, 255}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[Texture2DExtensions][CreateResizedCopyUsingRenderTexture] - END"));
}

TEST_F(Texture2DExtensionsTest, TheScaledCopySamplesAtEachNewPixelsCorner) {
    auto copy = Texture2DExtensions::CreateResizedCopyUsingScale(BlackWhite(), 4, 1);
    ASSERT_TRUE(copy);
    // Corners lie half a new pixel further left, at -0.5, 0, 0.5 and 1, hence 0, 0, 128 and 255.
    EXPECT_EQ(Reds(*copy), (std::vector<int>{0, 0, 128, 255}));
    EXPECT_TRUE(copy->isReadable);
}

TEST_F(Texture2DExtensionsTest, NoTextureOrNoSizeGivesNothingAndSaysWhy) {
    EXPECT_FALSE(Texture2DExtensions::CreateResizedCopyUsingScale(nullptr, 4, 4));
    EXPECT_FALSE(Texture2DExtensions::CreateResizedCopyUsingRenderTexture(BlackWhite(), 0, 4));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Info, "- END"));
}

}  // namespace
