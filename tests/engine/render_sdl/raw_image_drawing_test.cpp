/*
 * Draws a RawImage off screen and checks the colours in a captured PNG. The fixture opens the
 * renderer and places one image on a canvas; a test then changes the image, calls Draw to step a
 * frame and load the picture into _frame, and reads points through At. The large test works
 * without the fixture because it needs a picture of its own size, and it counts colours over a
 * grid instead of probing single points.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/media/render_texture.h"
#include "engine/media/texture.h"
#include "engine/media/texture_resources.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Color32;

constexpr int kSide = 100;
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class RawImageDrawingTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::InstallSdlImageDecoder();
        std::string error;
        _renderer = engine::SdlRenderer::OpenOffscreen({kSide, kSide, "test"}, error);
        ASSERT_TRUE(_renderer) << error;
        _renderer->Attach();
        engine::SceneObject* canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // The right half of the screen, 20 pixels from top and bottom.
        auto* rect = engine::CreateUIObject("raw", canvas)->GetComponent<engine::RectTransform>();
        // Half the size either side of a centre moved 25 to the right: x runs over 50..100 and y
        // over 20..80 of the 100 pixel screen.
        rect->SetSizeDelta({50.0f, 60.0f});
        rect->SetAnchoredPosition({25.0f, 0.0f});
        _image = rect->sceneObject()->AddComponent<engine::RawImage>();
    }
    void TearDown() override {
        _renderer.reset();
        EngineTest::TearDown();
    }

    // The capture has to be asked for before the frame it should record. Loading the file back
    // relies on the image decoder installed in SetUp.
    void Draw() {
        _renderer->CaptureNextFrame();
        StepFrame();
        std::string error;
        const auto file = dataDir() / "frame.png";
        ASSERT_TRUE(_renderer->SaveCapture(file, error)) << error;
        _frame = engine::TextureResources::LoadFile(file);
        ASSERT_EQ(_frame->width, kSide);
    }
    // Takes y from the top, while texture rows count from the bottom: y = 30 reads row 69.
    Color32 At(int x, int y) const { return _frame->GetPixel32(x, kSide - 1 - y); }

    std::unique_ptr<engine::SdlRenderer> _renderer;
    engine::RawImage* _image = nullptr;
    std::shared_ptr<engine::Texture2D> _frame;
};

// A 4 x 4 texture, red in its bottom half and blue in its top one, stretched
// over the rect: the picture keeps its way up and stays inside the rect.
TEST_F(RawImageDrawingTest, ItsTextureFillsItsRectTheRightWayUp) {
    auto texture = std::make_shared<engine::RenderTexture>(4, 4, 24);
    ASSERT_TRUE(texture->Create());
    std::vector<Color32> pixels(16, kBlue);
    // Rows start at the bottom, so the first 8 of 16 pixels are the two lower rows.
    std::fill_n(pixels.begin(), 8, kRed);
    ASSERT_TRUE(texture->SetPixels32(pixels));
    texture->Apply();
    _image->texture = texture;
    Draw();
    EXPECT_EQ(At(75, 30), kBlue) << "top of the rect";
    EXPECT_EQ(At(75, 70), kRed) << "bottom of the rect";
    // One point left of the rect, one above it and one below it.
    for (auto [x, y] : {std::pair{25, 50}, {75, 10}, {75, 90}}) EXPECT_EQ(At(x, y), kBlack) << x << "," << y;

    // A new frame in the same texture reaches the screen.
    texture->SetPixels32(std::vector<Color32>(16, kBlue));
    texture->Apply();
    Draw();
    // This point was red in the first frame, so blue here can only come from the new pixels.
    EXPECT_EQ(At(75, 70), kBlue);
}

TEST_F(RawImageDrawingTest, WithoutATextureItIsAPlainRectOfItsColor) {
    _image->color = {1, 0, 0, 1};
    Draw();
    EXPECT_EQ(At(75, 50), kRed);
    EXPECT_EQ(At(25, 50), kBlack);
}

}  // namespace

namespace {

// A video frame over a whole phone-sized picture: SDL's software triangles
// alone turn a quad this large with a texture this large into garbage.
TEST(RawImageLargeDrawingTest, AFullScreenFrameOnAPhoneSizedPictureDrawsWhole) {
    constexpr int kW = 1080, kH = 1920;
    std::string error;
    auto renderer = engine::SdlRenderer::OpenOffscreen({kW, kH, "test"}, error);
    ASSERT_TRUE(renderer) << error;
    renderer->Attach();
    engine::InstallSdlImageDecoder();
    engine::SceneObject* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* rect = engine::CreateUIObject("video", canvas)->GetComponent<engine::RectTransform>();
    // Anchors in opposite corners with zero offsets make the rect cover the whole canvas.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    // Red in the bottom half, blue in the top one.
    auto texture = std::make_shared<engine::RenderTexture>(540, 960);
    ASSERT_TRUE(texture->Create());
    std::vector<Color32> pixels(540u * 960u, kBlue);
    // The first 259200 pixels are the lower 480 of 960 rows. Stretched to twice the size they fill
    // the lower 960 rows of the picture.
    std::fill_n(pixels.begin(), pixels.size() / 2, kRed);
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    rect->sceneObject()->AddComponent<engine::RawImage>()->texture = texture;

    renderer->CaptureNextFrame();
    engine::Engine::Frame();
    const auto file = lexiburst::test::TestEnvironment::DataDir() / "large.png";
    ASSERT_TRUE(renderer->SaveCapture(file, error)) << error;
    const auto frame = engine::TextureResources::LoadFile(file);
    ASSERT_EQ(frame->width, kW);
    int red = 0, blue = 0;
    for (int y = 0; y < kH; y += 8)
        for (int x = 0; x < kW; x += 8) {
            const Color32 c = frame->GetPixel32(x, y);
            // Rows count from the bottom here. The 16 rows around the middle, 952 to 967, are left
            // out, as red and blue may mix where they meet.
            const bool bottomHalf = y < kH / 2 - 8, topHalf = y >= kH / 2 + 8;
            if (bottomHalf && c == kRed) ++red;
            if (topHalf && c == kBlue) ++blue;
        }
    // Samples expected in each half: 135 across times 119 rows, or 16065. The checks below let two
    // of them be off.
    constexpr int kPerHalf = (kW / 8) * (kH / 2 / 8 - 1);
    EXPECT_GE(red, kPerHalf - 2);
    EXPECT_GE(blue, kPerHalf - 2);
}

}  // namespace
