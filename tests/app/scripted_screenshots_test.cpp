/*
 * Runs screenshot lines from input scripts against a small off-screen renderer and reads the saved
 * pictures back. A script line only asks for a picture through the registered callback; SaveTaken
 * writes it once the frame is done. Each frame has its own clear colour, so the red in a file
 * tells which frame it holds. Errors therefore come out in two places: a refused request in the
 * script's RunError and a failed write in what SaveTaken returns.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/script_verbs.h"
#include "app/scripted_screenshots.h"
#include "engine/camera/camera.h"
#include "engine/input/input_script.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using engine::InputScript;
using lexiburst::app::ScriptedScreenshots;
using lexiburst::test::EngineTest;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// An off-screen picture whose camera clears to a colour the test changes
// each frame, so a saved picture tells which frame it is of.
class ScreenshotVerbTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        engine::SdlRendererOptions options;
        options.width = 40;
        options.height = 30;
        renderer = engine::SdlRenderer::OpenOffscreen(options, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Attach();
        camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        shots = std::make_unique<ScriptedScreenshots>(renderer.get());
        // The verb reaches the screenshots through this callback; the string returned is the
        // reason for a refusal, or empty.
        lexiburst::app::RegisterScriptVerbs([this](const std::string& file) { return shots->Request(file); });
    }
    void TearDown() override {
        // The base teardown runs first, while the renderer still exists, and the renderer is let
        // go after it.
        EngineTest::TearDown();
        renderer.reset();
    }

    // Frame n clears to red n * 10; each frame's asked-for picture is saved
    // after it, as the game's loop does.
    void RunFrames(int count) {
        for (int n = 1; n <= count; ++n) {
            // Set before the step, so the frame is drawn in its own colour. The division turns a
            // byte value into the 0 to 1 range: frame 3 uses 30 / 255 and is read back as 30.
            camera->backgroundColor = engine::Color{n * 10 / 255.0f, 0.0f, 0.0f, 1.0f};
            StepFrame();
            // Collects the errors of all frames in one string, which stays empty when every save
            // went well.
            saveErrors += shots->SaveTaken();
        }
    }

    // Returns the red of the first pixel, or -1 for a file that cannot be read, which no real red
    // value equals. One pixel is enough because the camera's clear colour fills the whole picture.
    int RedOf(const std::filesystem::path& file) {
        std::unique_ptr<SDL_Surface, SurfaceFree> picture(IMG_Load(file.c_str()));
        if (!picture) return -1;
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        const Uint32 pixel = static_cast<const Uint32*>(picture->pixels)[0];
        return static_cast<int>((pixel >> 16) & 0xFF);
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<ScriptedScreenshots> shots;
    engine::Camera* camera = nullptr;
    std::string saveErrors;
};

TEST_F(ScreenshotVerbTest, EachScreenshotIsOfTheFrameItsLineNames) {
    const auto three = dataDir() / "three.png";
    const auto five = dataDir() / "five.png";
    ASSERT_EQ(InputScript::Load("3 screenshot " + three.string() + "\n5 screenshot " + five.string() + "\n", "s"), "");
    // One frame past the last line, so a picture saved late or from the wrong frame would show
    // another red.
    RunFrames(6);
    EXPECT_EQ(InputScript::RunError(), "");
    EXPECT_EQ(saveErrors, "");
    EXPECT_EQ(RedOf(three), 30);
    EXPECT_EQ(RedOf(five), 50);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[Script] Screenshot " + five.string()));
}

TEST_F(ScreenshotVerbTest, TwoScreenshotsInOneFrameStopTheScriptAtTheSecond) {
    const auto first = dataDir() / "first.png";
    ASSERT_EQ(InputScript::Load("2 screenshot " + first.string() + "\n2 screenshot other.png\n", "s"), "");
    RunFrames(3);
    EXPECT_EQ(InputScript::RunError(), "s:2: one screenshot a frame; " + first.string() + " is this frame's already");
    // The refusal does not cost the first picture: it is still saved, with frame 2's red of 20.
    EXPECT_EQ(RedOf(first), 20);
}

TEST_F(ScreenshotVerbTest, AFileThatCannotBeWrittenIsTheSavesError) {
    // The folder is not created beforehand, so the PNG has nowhere to go and the failure comes
    // from the save.
    const auto nowhere = dataDir() / "no-such-folder" / "shot.png";
    ASSERT_EQ(InputScript::Load("1 screenshot " + nowhere.string() + "\n", "s"), "");
    RunFrames(2);
    EXPECT_NE(saveErrors, "");
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

class ScreenshotVerbWithoutDrawing : public EngineTest {};

TEST_F(ScreenshotVerbWithoutDrawing, NeedsOneFileAndARunThatDraws) {
    // Registered without a screenshot callback, as in a run that draws nothing. The number of
    // words is still checked by Load, and the missing drawing is reported when the line runs.
    lexiburst::app::RegisterScriptVerbs();
    EXPECT_EQ(InputScript::Load("1 screenshot\n", "s"), "s:1: screenshot needs one file to write the PNG to");
    EXPECT_EQ(InputScript::Load("1 screenshot a.png b.png\n", "s"),
              "s:1: screenshot needs one file to write the PNG to");
    ASSERT_EQ(InputScript::Load("1 screenshot a.png\n", "s"), "");
    StepFrames(2);
    EXPECT_EQ(InputScript::RunError(), "s:1: screenshot needs the frames drawn: run in a window, or with --screenshot");
    // With no renderer a request gives the same reason, without the script's name and line in
    // front.
    EXPECT_EQ(ScriptedScreenshots(nullptr).Request("a.png"),
              "screenshot needs the frames drawn: run in a window, or with --screenshot");
}

}  // namespace
