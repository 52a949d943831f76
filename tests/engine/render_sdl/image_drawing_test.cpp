#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_atlas.h"
#include "engine/media/texture.h"
#include "engine/media/texture_resources.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Color32;
using engine::Image;
using engine::Texture2D;

constexpr int kSide = 200;
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

// A texture painted by a function of the pixel, rows from the bottom.
std::shared_ptr<Texture2D> Painted(int w, int h, const std::function<Color32(int, int)>& paint) {
    auto texture = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture->SetPixel32(x, y, paint(x, y));
    texture->Apply();
    return texture;
}

class ImageDrawingTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::InstallSdlImageDecoder();
        std::string error;
        _renderer = engine::SdlRenderer::OpenOffscreen({kSide, kSide, "test"}, error);
        ASSERT_TRUE(_renderer) << error;
        _renderer->Attach();
        _canvas = engine::CreateUIObject("Canvas");
        _canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        _renderer.reset();
        EngineTest::TearDown();
    }

    // An image at (x, y) from the screen's top-left, w by h pixels.
    Image* Place(int x, int y, int w, int h, std::shared_ptr<engine::Sprite> sprite = nullptr) {
        auto* object = engine::CreateUIObject("image", _canvas);
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
        rect->SetAnchoredPosition({x + w * 0.5f - kSide * 0.5f, kSide * 0.5f - (y + h * 0.5f)});
        auto* image = object->AddComponent<Image>();
        image->sprite = std::move(sprite);
        return image;
    }

    // Draws a frame and reads it back through a PNG, as the game's screenshots are.
    void Draw() {
        _renderer->CaptureNextFrame();
        StepFrame();
        std::string error;
        const auto file = dataDir() / "frame.png";
        ASSERT_TRUE(_renderer->SaveCapture(file, error)) << error;
        _frame = engine::TextureResources::LoadFile(file);
        ASSERT_EQ(_frame->width, kSide);
    }
    // The drawn colour at (x, y) from the screen's top-left.
    Color32 At(int x, int y) const { return _frame->GetPixel32(x, kSide - 1 - y); }

    std::unique_ptr<engine::SdlRenderer> _renderer;
    engine::SceneObject* _canvas = nullptr;
    std::shared_ptr<Texture2D> _frame;
};

TEST_F(ImageDrawingTest, EachImageTypeDrawsItsGeometryInTheTexturesColors) {
    // A 30 x 30 frame: a 10 pixel red border around a blue centre.
    auto frame = Painted(30, 30, [](int x, int y) { return x < 10 || y < 10 || x >= 20 || y >= 20 ? kRed : kBlue; });
    Image* sliced = Place(0, 0, 100, 60, engine::Sprite::Create(frame, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10}));
    sliced->type = Image::Type::Sliced;

    // Red left half, blue right half, repeated every 20 pixels.
    auto halves = Painted(20, 20, [](int x, int) { return x < 10 ? kRed : kBlue; });
    Place(100, 0, 100, 20, engine::Sprite::Create(halves, {0, 0, 20, 20}))->type = Image::Type::Tiled;

    // A plain green square half filled about its centre, from the bottom, clockwise.
    Image* radial = Place(0, 100, 100, 100);
    radial->color = {0, 1, 0, 1};
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = 0;
    radial->SetFillAmount(0.5f);

    // A wide sprite kept in shape in a square: bands above and below stay empty.
    auto wide = Painted(20, 10, [](int, int) { return kGreen; });
    Place(100, 100, 100, 100, engine::Sprite::Create(wide, {0, 0, 20, 10}))->preserveAspect = true;

    // The right half of a quarter-filled bar.
    Image* bar = Place(100, 40, 100, 20);
    bar->color = {0, 0, 1, 1};
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = 1;
    bar->SetFillAmount(0.25f);

    Draw();
    // Sliced: corners and edges keep the red border at its 10 pixels, the centre is blue.
    for (auto [x, y] : {std::pair{2, 2}, {97, 2}, {2, 57}, {97, 57}, {50, 4}, {4, 30}})
        EXPECT_EQ(At(x, y), kRed) << "sliced frame at " << x << "," << y;
    for (auto [x, y] : {std::pair{50, 30}, {15, 15}, {85, 45}}) EXPECT_EQ(At(x, y), kBlue) << x << "," << y;
    // Tiled: red, blue, red, blue every 10 pixels.
    EXPECT_EQ(At(105, 10), kRed);
    EXPECT_EQ(At(115, 10), kBlue);
    EXPECT_EQ(At(125, 10), kRed);
    EXPECT_EQ(At(195, 10), kBlue);
    // Radial: the left half is filled, the right half is not.
    EXPECT_EQ(At(25, 150), kGreen);
    EXPECT_EQ(At(10, 110), kGreen);
    EXPECT_EQ(At(75, 150), kBlack);
    EXPECT_EQ(At(90, 190), kBlack);
    // Preserved aspect: a 100 x 50 band in the middle.
    EXPECT_EQ(At(150, 150), kGreen);
    EXPECT_EQ(At(150, 110), kBlack);
    EXPECT_EQ(At(150, 190), kBlack);
    // Horizontal fill from the right.
    EXPECT_EQ(At(190, 50), kBlue);
    EXPECT_EQ(At(160, 50), kBlack);
}

TEST_F(ImageDrawingTest, SpriteRenderersDrawSlicedAtTheirDrawSizeAndFlipWithinTheirBox) {
    // Two units across the screen: 100 pixels a unit, the origin in the middle.
    auto* eye = engine::SceneObject::Create("camera");
    eye->transform().localPosition = {0, 0, -10};
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = 1.0f;
    camera->backgroundColor = engine::Color::black();

    auto frame = Painted(30, 30, [](int x, int y) { return x < 10 || y < 10 || x >= 20 || y >= 20 ? kRed : kBlue; });
    auto* sliced = engine::SceneObject::Create("frame")->AddComponent<engine::SpriteRenderer>();
    sliced->sprite = engine::Sprite::Create(frame, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    sliced->drawMode = engine::SpriteDrawMode::Sliced;
    sliced->size = {1.6f, 1.0f};

    auto halves = Painted(20, 20, [](int x, int) { return x < 10 ? kRed : kBlue; });
    auto* flipped = engine::SceneObject::Create("flipped")->AddComponent<engine::SpriteRenderer>();
    flipped->sceneObject()->transform().localPosition = {-0.5f, 0.75f, 0};
    flipped->sprite = engine::Sprite::Create(halves, {0, 0, 20, 20});
    flipped->flipX = true;
    auto* tinted = engine::SceneObject::Create("tinted")->AddComponent<engine::SpriteRenderer>();
    tinted->sceneObject()->transform().localPosition = {0.5f, 0.75f, 0};
    tinted->sprite = engine::Sprite::Create(Painted(4, 4, [](int, int) { return Color32{255, 255, 255, 255}; }),
                                            {0, 0, 4, 4}, {0.5f, 0.5f}, 20);
    tinted->color = {0, 1, 0, 1};
    // Red below, blue above: texture rows count from the bottom.
    auto* upright = engine::SceneObject::Create("upright")->AddComponent<engine::SpriteRenderer>();
    upright->sceneObject()->transform().localPosition = {0, -0.75f, 0};
    upright->sprite = engine::Sprite::Create(Painted(20, 20, [](int, int y) { return y < 10 ? kRed : kBlue; }),
                                             {0, 0, 20, 20});

    Draw();
    // The 1.6 x 1 frame spans x 20..180 and y 50..150, its border 10 pixels wide.
    for (auto [x, y] : {std::pair{23, 53}, {177, 53}, {23, 147}, {177, 147}, {100, 53}, {23, 100}})
        EXPECT_EQ(At(x, y), kRed) << "sliced sprite at " << x << "," << y;
    for (auto [x, y] : {std::pair{100, 100}, {35, 65}, {165, 135}}) EXPECT_EQ(At(x, y), kBlue) << x << "," << y;
    EXPECT_EQ(At(10, 100), kBlack);
    // Flipped: the red half now on the right.
    EXPECT_EQ(At(45, 25), kBlue);
    EXPECT_EQ(At(55, 25), kRed);
    EXPECT_EQ(At(150, 25), kGreen) << "a white sprite tinted green";
    EXPECT_EQ(At(100, 169), kBlue);
    EXPECT_EQ(At(100, 181), kRed);
}

TEST_F(ImageDrawingTest, ChangedPixelsAreUploadedAgainAfterApply) {
    auto texture = Painted(4, 4, [](int, int) { return kRed; });
    Place(0, 0, 200, 200, engine::Sprite::Create(texture, {0, 0, 4, 4}));
    Draw();
    EXPECT_EQ(At(100, 100), kRed);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel32(x, y, kBlue);
    Draw();
    EXPECT_EQ(At(100, 100), kRed) << "unapplied writes stay on the CPU side";
    texture->Apply();
    Draw();
    EXPECT_EQ(At(100, 100), kBlue);
}

TEST_F(ImageDrawingTest, AnImageThatFailsToDecodeDrawsAsAMagentaPlaceholder) {
    auto broken = engine::TextureResources::Decode({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, "Sprites/broken.png");
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[Texture] Cannot read the image \"Sprites/broken.png\""));
    Place(0, 0, 200, 200, engine::Sprite::Create(broken, {0, 0, 8, 8}));
    Draw();
    EXPECT_EQ(At(100, 100), Texture2D::kPlaceholderColor);
}

TEST_F(ImageDrawingTest, ThePackedAtlasesDecodeWithEverySprite) {
    for (const char* name : {"Sprites/board", "Sprites/ui"}) {
        auto atlas = engine::SpriteAtlas::Load(name);
        ASSERT_TRUE(atlas) << name;
        EXPECT_GT(atlas->spriteCount(), 0);
        EXPECT_NE(atlas->texture->GetPixel32(0, 0), Texture2D::kPlaceholderColor);
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    auto face = engine::SpriteAtlas::Load("Sprites/board")->GetSprite("tile_face");
    ASSERT_TRUE(face);
    // The face's middle is its cream colour, opaque.
    const engine::Color middle = face->texture->GetPixelBilinear(face->uvRect().center().x, face->uvRect().center().y);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_FLOAT_EQ(middle.a, 1.0f);
}

}  // namespace
