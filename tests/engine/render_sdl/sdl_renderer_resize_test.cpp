/*
 * Resizes an off-screen renderer under a live scene and checks that the scene is drawn correctly
 * at the new size. SetUp builds a camera, a textured square and a text label, so both sprite
 * textures and glyphs have to survive the change. Draw steps one frame and returns it as a texture
 * read back from a PNG. The resized picture is finally compared, pixel by pixel, with one from a
 * renderer opened at that size from the start.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/media/texture_resources.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Color32;

class OffscreenResizeTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::InstallSdlImageDecoder();
        std::string error;
        renderer = engine::SdlRenderer::OpenOffscreen({100, 100, "test"}, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Attach();
        auto* eye = engine::SceneObject::Create("camera");
        eye->transform().localPosition = {0, 0, -10};
        auto* camera = eye->AddComponent<engine::Camera>();
        // Half the height of the view: 10 units over 100 pixels make 10 pixels a unit. A resize
        // that keeps the height keeps this scale.
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = engine::Color::black();
        // A red square of 2 units at the origin, drawn from a texture.
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        texture->SetPixels32(std::vector<Color32>(4, Color32{255, 0, 0, 255}));
        texture->Apply();
        // Two texture pixels at one pixel a unit give the square its 2 units, or 20 pixels on the
        // screen.
        engine::SceneObject::Create("square")->AddComponent<engine::SpriteRenderer>()->sprite =
            engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 1.0f);
        // Glyphs are textures of the renderer too.
        auto* label = engine::SceneObject::Create("label");
        label->transform().localPosition = {0, 3, 0};
        auto* text = label->AddComponent<engine::Text>();
        text->text = "Score";
        text->fontSize = 1.5f;
        text->font = "DejaVuSans-Bold";
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->wordWrap = false;
        text->color = engine::Color::white();
    }
    void TearDown() override {
        renderer.reset();
        EngineTest::TearDown();
    }

    // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value;
    // callers check the result themselves.
    std::shared_ptr<engine::Texture2D> Draw() {
        renderer->CaptureNextFrame();
        StepFrame();
        std::string error;
        const auto file = dataDir() / "frame.png";
        EXPECT_TRUE(renderer->SaveCapture(file, error)) << error;
        return engine::TextureResources::LoadFile(file);
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(OffscreenResizeTest, AResizedPictureDrawsAtItsNewSizeAndTheScreenHearsAtOnce) {
    Draw();  // the texture is uploaded to the first picture's renderer
    std::vector<std::pair<int, int>> heard;
    engine::Screen::sizeChanged.Add([&heard](int w, int h) { heard.emplace_back(w, h); });
    std::string error;
    ASSERT_TRUE(renderer->Resize(160, 100, error)) << error;
    // Checked before another frame is stepped, so the news must come from within Resize, and just
    // once.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{160, 100}}));
    EXPECT_EQ(engine::SafeArea::Get().width, 160.0f);

    const auto frame = Draw();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 160);
    ASSERT_EQ(frame->height, 100);
    // Still 10 pixels a unit (so the label's glyphs keep their size): the
    // square covers 70..90 across, 40..60 down.
    EXPECT_EQ(frame->GetPixel32(80, 50), (Color32{255, 0, 0, 255})) << "textures are drawn again by the new renderer";
    // Left of the square, which begins at 70.
    EXPECT_EQ(frame->GetPixel32(60, 50), (Color32{0, 0, 0, 255}));

    int lit = 0;  // the label's white glyphs (the square has no green)
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 160; ++x)
            if (frame->GetPixel32(x, y).g > 200) ++lit;
    // Asks only for enough bright pixels anywhere in the picture; the dimmer edges of the glyphs
    // may fall below the threshold.
    EXPECT_GT(lit, 20) << "the label is drawn";

    // The same scene on a picture opened at that size: the very same pixels.
    renderer.reset();
    std::string openError;
    // The old renderer is gone by now but the scene is untouched, so the textures and glyphs must
    // reach this renderer anew.
    renderer = engine::SdlRenderer::OpenOffscreen({160, 100, "test"}, openError);
    ASSERT_TRUE(renderer) << openError;
    renderer->Attach();
    const auto fresh = Draw();
    ASSERT_TRUE(fresh);
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 160; ++x)
            if (!(frame->GetPixel32(x, y) == fresh->GetPixel32(x, y))) ++differing;
    // Zero over the whole picture also covers the edges of the glyphs and the columns added by the
    // resize.
    EXPECT_EQ(differing, 0);
}

TEST_F(OffscreenResizeTest, ASizeBelowOneIsRefusedAndKeepsThePicture) {
    std::string error;
    // One bad side is enough for a refusal, though the height of 50 would do.
    EXPECT_FALSE(renderer->Resize(0, 50, error));
    EXPECT_FALSE(error.empty());
    // The screen keeps its old width, and the frame below shows that the renderer still draws
    // after the refusal.
    EXPECT_EQ(engine::Screen::width, 100);
    const auto frame = Draw();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 100);
}

}  // namespace
