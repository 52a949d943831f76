#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/media/texture_resources.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Color;
using engine::Color32;

constexpr int kSide = 100;
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// Sprites that follow each other in the draw order are batched; these check
// the picture keeps the order and colours of drawing them one at a time.
// The camera sees 10 units across 100 pixels: 10 pixels a unit, the origin
// at pixel (50, 50), rows counted from the top.
class SpriteBatchingDrawTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::InstallSdlImageDecoder();  // to read the frame back
        std::string error;
        _renderer = engine::SdlRenderer::OpenOffscreen({kSide, kSide, "test"}, error);
        ASSERT_TRUE(_renderer) << error;
        _renderer->Attach();
        _camera = AddCamera("camera", {0, 0, 1, 1});
    }
    void TearDown() override {
        _renderer.reset();
        EngineTest::TearDown();
    }

    engine::Camera* AddCamera(const std::string& name, engine::Rect viewport) {
        auto* eye = engine::SceneObject::Create(name);
        eye->transform().localPosition = {0, 0, -10};
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = Color::black();
        camera->rect = viewport;
        return camera;
    }

    static std::shared_ptr<engine::Sprite> Plain(Color32 color) {
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        texture->SetPixels32(std::vector<Color32>(16, color));
        texture->Apply();
        return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 1.0f);  // 4 units a side
    }
    // With no pixels the texture draws as the sprite's colour alone.
    static std::shared_ptr<engine::Sprite> Untextured() {
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 1.0f);
    }

    engine::SpriteRenderer* Put(std::shared_ptr<engine::Sprite> sprite, float x, float y, Color color = Color::white()) {
        auto* object = engine::SceneObject::Create("sprite");
        object->transform().localPosition = {x, y, 0};
        auto* drawn = object->AddComponent<engine::SpriteRenderer>();
        drawn->sprite = std::move(sprite);
        drawn->color = color;
        return drawn;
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
    engine::Camera* _camera = nullptr;
    std::shared_ptr<engine::Texture2D> _frame;
};

TEST_F(SpriteBatchingDrawTest, OverlappingSpritesOfTwoTexturesAndNoneShowInHierarchyOrder) {
    const auto red = Plain(kRed), green = Plain(kGreen), plain = Untextured();
    // Diagonal steps of one unit, each drawn over the one before: red, green,
    // red again (the same texture as the first, but not next to it), blue.
    Put(red, -2, 2);
    Put(green, -1, 1);
    Put(red, 0, 0);
    Put(plain, 1, -1, {0, 0, 1, 1});
    Draw();
    // Each is 40 pixels a side: the first covers 10..50 both ways, the next
    // ones 10 pixels further right and down each.
    EXPECT_EQ(At(15, 15), kRed) << "the first red, uncovered";
    EXPECT_EQ(At(25, 25), kGreen) << "green over the first red";
    EXPECT_EQ(At(45, 25), kGreen) << "green where the second red does not reach";
    EXPECT_EQ(At(35, 35), kRed) << "the second red over green, not batched under it";
    EXPECT_EQ(At(45, 45), kBlue) << "the untextured sprite last";
    EXPECT_EQ(At(75, 75), kBlue);
}

TEST_F(SpriteBatchingDrawTest, TranslucentAndClearSpritesBlendOverWhatIsUnder) {
    const auto plain = Untextured();
    Put(plain, 0, 0, {1, 0, 0, 1});
    Put(plain, 0, 0, {0, 0, 1, 0.5f});
    Put(plain, 3, 0, {0, 1, 0, 1});
    Put(plain, 3, 0, {1, 1, 1, 0});  // clear: changes nothing
    Draw();
    const Color32 mixed = At(50, 50);
    EXPECT_NEAR(mixed.r, 127, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_EQ(At(75, 50), kGreen);
    EXPECT_EQ(At(5, 50), kBlack);
}

TEST_F(SpriteBatchingDrawTest, EachCameraDrawsItsSpritesInsideItsOwnViewport) {
    // Two cameras, left and right halves, both seeing one sprite across the
    // screen: what the first queues must be drawn inside its own half.
    _camera->rect = {0, 0, 0.5f, 1};
    auto* right = AddCamera("right", {0.5f, 0, 0.5f, 1});
    right->depth = 1;
    auto wide = engine::Sprite::Create(std::make_shared<engine::Texture2D>(12, 2), {0, 0, 12, 2}, {0.5f, 0.5f}, 1.0f);
    Put(wide, 0, 0, {0, 1, 0, 1});
    Draw();
    // Each half sees the 12-unit sprite over its whole width, 20 pixels tall.
    for (int x : {2, 25, 48, 52, 75, 97}) EXPECT_EQ(At(x, 50), kGreen) << "x " << x;
    EXPECT_EQ(At(25, 30), kBlack);
    EXPECT_EQ(At(75, 30), kBlack);
}

}  // namespace
