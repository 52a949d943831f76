#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
        rect->SetSizeDelta({50.0f, 60.0f});
        rect->SetAnchoredPosition({25.0f, 0.0f});
        _image = rect->sceneObject()->AddComponent<engine::RawImage>();
    }
    void TearDown() override {
        _renderer.reset();
        EngineTest::TearDown();
    }

    void Draw() {
        _renderer->CaptureNextFrame();
        StepFrame();
        std::string error;
        const auto file = dataDir() / "frame.png";
        ASSERT_TRUE(_renderer->SaveCapture(file, error)) << error;
        _frame = engine::TextureResources::LoadFile(file);
        ASSERT_EQ(_frame->width, kSide);
    }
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
    std::fill_n(pixels.begin(), 8, kRed);
    ASSERT_TRUE(texture->SetPixels32(pixels));
    texture->Apply();
    _image->texture = texture;
    Draw();
    EXPECT_EQ(At(75, 30), kBlue) << "top of the rect";
    EXPECT_EQ(At(75, 70), kRed) << "bottom of the rect";
    for (auto [x, y] : {std::pair{25, 50}, {75, 10}, {75, 90}}) EXPECT_EQ(At(x, y), kBlack) << x << "," << y;

    // A new frame in the same texture reaches the screen.
    texture->SetPixels32(std::vector<Color32>(16, kBlue));
    texture->Apply();
    Draw();
    EXPECT_EQ(At(75, 70), kBlue);
}

TEST_F(RawImageDrawingTest, WithoutATextureItIsAPlainRectOfItsColor) {
    _image->color = {1, 0, 0, 1};
    Draw();
    EXPECT_EQ(At(75, 50), kRed);
    EXPECT_EQ(At(25, 50), kBlack);
}

}  // namespace
