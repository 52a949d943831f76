/*
 * Encodes textures to PNG and decodes them again through the SDL image decoder, comparing the
 * pixels on both sides. The decoder is installed before each test, since loading an image depends
 * on it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/png_encoder.h"
#include "engine/media/texture.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class PngEncoderTest : public test::EngineTest {
protected:
    void SetUp() override { engine::InstallSdlImageDecoder(); }
};

TEST_F(PngEncoderTest, AnEncodedTextureDecodesToTheSamePixels) {
    engine::Texture2D texture(5, 3);
    // Red follows x and green follows y, so a flipped or swapped axis would show. Column 2 is
    // fully transparent but keeps its colours, which must survive the round trip too.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            texture.SetPixel32(x, y, engine::Color32{static_cast<std::uint8_t>(50 * x), static_cast<std::uint8_t>(90 * y),
                                                     7, static_cast<std::uint8_t>(x == 2 ? 0 : 255)});
    const auto png = engine::EncodeToPng(texture);
    ASSERT_GT(png.size(), 8u);
    // The PNG signature spells the format's name in bytes 1 to 3, after one leading non-text byte.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");

    engine::Texture2D decoded;
    std::string error;
    ASSERT_TRUE(decoded.LoadImage(png, error)) << error;
    EXPECT_EQ(decoded.width, 5);
    EXPECT_EQ(decoded.height, 3);
    EXPECT_EQ(decoded.GetPixels32(), texture.GetPixels32());
}

TEST_F(PngEncoderTest, ATextureWithoutPixelsEncodesAsWhite) {
    // No pixel is ever written, so the encoder has to supply the colour that reads of this texture
    // return.
    engine::Texture2D texture(2, 2);
    engine::Texture2D decoded;
    std::string error;
    ASSERT_TRUE(decoded.LoadImage(engine::EncodeToPng(texture), error)) << error;
    EXPECT_EQ(decoded.GetPixel32(1, 1), texture.GetPixel32(1, 1));
}

}  // namespace
}  // namespace lexiburst
