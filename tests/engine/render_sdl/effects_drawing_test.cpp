/*
 * Renders small scenes into an offscreen picture and checks single pixels. A test sets up
 * particles and lines, Capture draws a frame and loads it back, and At reads a color at a place
 * worked out from world coordinates. The checks use thresholds instead of exact values, so slight
 * blending does not matter. Capture has to run again after each change to the scene, since At
 * reads the last picture taken.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/media/line_renderer.h"
#include "engine/media/texture.h"
#include "engine/media/particle_system.h"
#include "engine/media/particle_system_renderer.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/material.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

struct Rgb {
    int r, g, b;
};

// A 200 x 200 picture seen by a camera 10 units tall at the origin: 20 pixels
// per unit, world (0, 0) at pixel (100, 100), rows counted from the top.
class OffscreenEffectsTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        engine::SdlRendererOptions options;
        options.width = 200;
        options.height = 200;
        renderer = engine::SdlRenderer::OpenOffscreen(options, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Attach();
        auto* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->transform().localPosition = {0, 0, -10};
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        // This is half the visible height: 5 units up and 5 down fill the 200 pixels, which gives
        // 20 pixels per unit.
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = engine::Color::black();
    }
    void TearDown() override {
        // The base class cleans up while the renderer still exists; the renderer goes afterwards.
        EngineTest::TearDown();
        renderer.reset();
    }

    // Draws one frame and reads the picture back through its PNG.
    void Capture() {
        // The capture must be requested before the frame is stepped, and it can be saved only
        // after that frame has been drawn.
        renderer->CaptureNextFrame();
        StepFrame(0.05);
        std::string error;
        const auto file = dataDir() / "frame.png";
        ASSERT_TRUE(renderer->SaveCapture(file, error)) << error;
        picture.reset(IMG_Load(file.c_str()));
        ASSERT_TRUE(picture);
        // At expects 32-bit pixels in this layout, whatever format the PNG was loaded in. The
        // conversion finishes before reset frees the old surface, so reading from it here is fine.
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    Rgb At(int x, int y) const {
        // Rows lie pitch bytes apart, which may be more than width times four, so the row is found
        // in bytes before pixels are counted. x and y are not checked and must lie within 0 to
        // 199.
        const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        // In ARGB8888 red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
        return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                static_cast<int>(pixel & 0xFF)};
    }

    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<SDL_Surface, SurfaceFree> picture;
};

TEST_F(OffscreenEffectsTest, ABurstAndALineShowTheirColorsWhereTheyAre) {
    auto* burstObject = engine::SceneObject::Create("Burst");
    // World (-2, 2) is 40 pixels left of and 40 above the center, so the burst is looked for at
    // pixel (60, 60).
    burstObject->transform().localPosition = {-2, 2, 0};
    auto* burst = burstObject->AddComponent<engine::ParticleSystem>();
    burst->main.loop = false;
    // Without speed and with a point as shape, the particles stay where they are born and the
    // pixel to check is known.
    burst->main.startSpeed = 0.0f;
    burst->main.startSize = 1.0f;
    burst->main.startColor = engine::MinMaxGradient::Constant({1, 0, 0, 1});
    burst->shape.shapeType = engine::ParticleSystemShapeType::Point;
    // No steady emission: the five particles of the burst at time 0 are the whole effect.
    burst->emission.rateOverTimeMultiplier = 0.0f;
    burst->emission.bursts = {{0.0f, 5}};

    auto* line = engine::SceneObject::Create("Line")->AddComponent<engine::LineRenderer>();
    // y = -3 falls on row 160 and x runs from pixel 100 to 180. A width of 0.5 is 10 pixels, so
    // the line covers about rows 155 to 165: pixel (140, 160) is inside and (140, 150) outside.
    line->SetPositions(std::vector<engine::Vector3>{{0, -3, 0}, {4, -3, 0}});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = engine::Color{0, 1, 0, 1};

    Capture();
    const Rgb particle = At(60, 60);
    EXPECT_GT(particle.r, 200);
    EXPECT_LT(particle.g, 50);
    const Rgb stroke = At(140, 160);
    EXPECT_GT(stroke.g, 200);
    EXPECT_LT(stroke.r, 50);
    // Between them the background shows.
    const Rgb empty = At(100, 100);
    EXPECT_LT(empty.r + empty.g + empty.b, 30);
    // Outside its width the line draws nothing.
    EXPECT_LT(At(140, 150).g, 50);
}

TEST_F(OffscreenEffectsTest, SortingOrderDecidesWhetherParticlesOrALineShowOnTop) {
    auto* burstObject = engine::SceneObject::Create("Burst");
    auto* burst = burstObject->AddComponent<engine::ParticleSystem>();
    burst->main.startSpeed = 0.0f;
    burst->main.startSize = 2.0f;
    burst->main.startColor = engine::MinMaxGradient::Constant({1, 0, 0, 1});
    burst->shape.shapeType = engine::ParticleSystemShapeType::Point;
    burst->emission.rateOverTimeMultiplier = 0.0f;
    // Puts one particle in place directly, since the steady rate is zero.
    burst->Emit(1);
    auto* look = burstObject->AddComponent<engine::ParticleSystemRenderer>();
    auto* line = engine::SceneObject::Create("Line")->AddComponent<engine::LineRenderer>();
    // The line crosses the world origin, where the particle sits, so both cover pixel (100, 100)
    // and the one drawn later gives its color.
    line->SetPositions(std::vector<engine::Vector3>{{-2, 0, 0}, {2, 0, 0}});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = engine::Color{0, 0, 1, 1};

    struct Case {
        int particleOrder;
        int lineOrder;
        bool lineOnTop;
    };
    // The line keeps order 1 while the particles move from 0 to 2, so the same two objects swap
    // places between the captures.
    for (const Case c : {Case{0, 1, true}, Case{2, 1, false}}) {
        look->sortingOrder = c.particleOrder;
        line->sortingOrder = c.lineOrder;
        Capture();
        const Rgb center = At(100, 100);
        EXPECT_EQ(center.b > 200, c.lineOnTop) << "particles " << c.particleOrder << ", line " << c.lineOrder;
        EXPECT_EQ(center.r > 200, !c.lineOnTop);
    }
}

}  // namespace

namespace {

TEST_F(OffscreenEffectsTest, ALineWithAMainTextureLaysItAcrossTheLine) {
    // Two pixels high: the bottom one (v = 0) runs along the line's left
    // edge, the top one along its right.
    auto texture = std::make_shared<engine::Texture2D>(1, 2);
    // Point filtering keeps the two pixels from blending into each other, so each half of the line
    // has a pure color.
    texture->filterMode = engine::FilterMode::Point;
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(0, 1, {0, 0, 1, 1});
    texture->Apply();
    auto* line = engine::SceneObject::Create("Line")->AddComponent<engine::LineRenderer>();
    line->sharedMaterial = std::make_shared<engine::Material>("Outline");
    line->sharedMaterial->SetTexture("_MainTex", texture);
    // Left to right: the left edge is the top one on screen.
    line->SetPositions(std::vector<engine::Vector3>{{-3, 0, 0}, {3, 0, 0}});
    // Two units are 40 pixels, so the line covers rows 80 to 120 around the center.
    line->startWidth = line->endWidth = 2.0f;
    Capture();

    // Rows 85 and 115 lie well inside the two halves, away from the seam at row 100. The upper
    // half shows the red of v = 0, the lower one the blue.
    const Rgb above = At(100, 100 - 15), below = At(100, 100 + 15);
    EXPECT_GT(above.r, 150);
    EXPECT_LT(above.b, 100);
    EXPECT_GT(below.b, 150);
    EXPECT_LT(below.r, 100);
    // Row 70 is 10 pixels above the line's upper edge at row 80, so the black background must show
    // there.
    const Rgb outside = At(100, 100 - 30);
    EXPECT_LT(outside.r + outside.g + outside.b, 30) << "nothing beyond the width";
}

}  // namespace
