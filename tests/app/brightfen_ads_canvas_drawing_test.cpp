#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/media/texture.h"
#include "engine/media/texture_resources.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/ads/providers/brightfen/brightfen_ads_canvas.h"
#include "sdk/ads/providers/brightfen/video_canvas.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_video_backend.h"

namespace lexiburst {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// The own-ad canvas as a phone of the reference size shows it, over a clip
// whose frames stay dark, with the close button due after one second.
class BrightfenAdsCanvasDrawingTest : public test::EngineTest {
protected:
    void SetUp() override {
        std::string error;
        engine::SdlRendererOptions options;
        options.width = kWidth;
        options.height = kHeight;
        renderer = engine::SdlRenderer::OpenOffscreen(options, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Attach();
        engine::InstallSdlImageDecoder();  // the cross is read from the packed art
        video.Install();
        clip = (dataDir() / "creative.mp4").string();
        // The text is no real video; the scripted backend installed above plays its part. The
        // temporary stream closes at the end of the statement, so the file is complete before a
        // test plays it.
        std::ofstream(clip) << "clip";
        bfn::BrightfenAdsCanvas::Register();
        // Find can only return the prefab after Register has added it.
        const auto prefab = engine::PrefabRegistry::Find(bfn::BrightfenAdsCanvas::TemplateName);
        ASSERT_TRUE(prefab);
        engine::SceneObject* object = engine::Instantiate(*prefab);
        // The canvas starts switched off, and the test calls Play without switching it on by hand.
        object->SetActive(false);
        canvas = object->GetComponent<bfn::VideoCanvas>();
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override {
        // The renderer goes last, so it still exists while the base class tears down.
        EngineTest::TearDown();
        renderer.reset();
    }

    void Draw() {
        // The capture has to be requested before the frame is stepped and saved after it.
        renderer->CaptureNextFrame();
        StepFrame(0.1);
        std::string error;
        const auto file = dataDir() / "ad.png";
        ASSERT_TRUE(renderer->SaveCapture(file, error)) << error;
        frame = engine::TextureResources::LoadFile(file);
        ASSERT_EQ(frame->width, kWidth);
    }
    // Pixels in a box of the picture (top-left origin) that are near white,
    // and those that are dark.
    int WhiteIn(int left, int top, int right, int bottom) const { return Count(left, top, right, bottom, true); }
    int DarkIn(int left, int top, int right, int bottom) const { return Count(left, top, right, bottom, false); }
    int Count(int left, int top, int right, int bottom, bool white) const {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                // Boxes count rows from the top, the texture from the bottom: row 0 of a box is
                // texture row 1919.
                const engine::Color32 c = frame->GetPixel32(x, kHeight - 1 - y);
                // All three channels must pass the limit, so a mid grey counts as neither white
                // nor dark.
                if (white ? (c.r > 220 && c.g > 220 && c.b > 220) : (c.r < 40 && c.g < 40 && c.b < 40)) ++count;
            }
        return count;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    test::ScriptedVideo video;
    std::string clip;
    bfn::VideoCanvas* canvas = nullptr;
    std::shared_ptr<engine::Texture2D> frame;
};

TEST_F(BrightfenAdsCanvasDrawingTest, TheCrossAppearsAtTheTopRightOnceTheDelayHasPassed) {
    canvas->Play(clip, 1.0f);
    Draw();
    Draw();
    // The close button's box: 128 units square, 48 from the top and the right.
    const int left = kWidth - 48 - 128, top = 48, right = kWidth - 48, bottom = 48 + 128;
    EXPECT_EQ(WhiteIn(0, 0, kWidth, kHeight), 0) << "no cross before the delay";
    EXPECT_EQ(DarkIn(0, 0, kWidth, kHeight), kWidth * kHeight) << "the video area is dark";

    // The two draws took 0.2 s, short of the one second delay; ten more steps of 0.1 s bring the
    // clip to about 1.2 s.
    StepFrames(10, 0.1);
    ASSERT_TRUE(canvas->hasShownCloseButton());
    Draw();
    const int cross = WhiteIn(left, top, right, bottom);
    EXPECT_GT(cross, 1500) << "the cross's strokes and ring";
    // The whole picture holds exactly as many white pixels as the button's box, so none lie
    // outside it.
    EXPECT_EQ(WhiteIn(0, 0, kWidth, kHeight), cross) << "and nothing white elsewhere";
    // This box is 16 by 16, so more than 200 of its 256 pixels must be dark.
    EXPECT_GT(DarkIn(left + 40, top + 12, left + 56, top + 28), 200) << "the disc between the strokes is dark";
}

}  // namespace
}  // namespace lexiburst
