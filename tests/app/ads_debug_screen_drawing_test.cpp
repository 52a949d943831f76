#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/media/texture.h"
#include "engine/media/texture_resources.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_object.h"
#include "sdk/ads/debug/brightfen_ads_debug_screen.h"
#include "engine/ui/dropdown.h"
#include "sdk/ads/debug/debug_screen.h"
#include "sdk/ads/debug/debug_screen_ad_placements_dropdown.h"
#include "tests/sdk/ads/debug/debug_screen_test_support.h"

namespace lexiburst {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;

struct Rgb {
    int r, g, b;
};

// Within a few steps of a colour of the template's.
std::function<bool(Rgb)> Near(float r, float g, float b) {
    return [=](Rgb c) {
        const auto close = [](int got, float want) { return std::abs(got - static_cast<int>(want * 255.0f)) < 12; };
        return close(c.r, r) && close(c.g, g) && close(c.b, b);
    };
}
const auto kButtonBlue = Near(0.22f, 0.40f, 0.70f);
const auto kUnitGrey = Near(0.20f, 0.24f, 0.31f);
const auto kBoxGrey = Near(0.80f, 0.82f, 0.86f);
const auto kCheckGreen = Near(0.20f, 0.72f, 0.36f);
const auto kInkWhite = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };

// The debug screen as a phone of the reference size shows it: one pixel per
// reference unit, rows counted from the top.
class AdsDebugScreenDrawingTest : public bfn_test::DebugScreenFixture {
protected:
    void SetUp() override {
        DebugScreenFixture::SetUp();
        std::string error;
        engine::SdlRendererOptions options;
        options.width = kWidth;
        options.height = kHeight;
        renderer = engine::SdlRenderer::OpenOffscreen(options, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Attach();
        engine::InstallSdlImageDecoder();  // reads the captured frame back
        Up();
    }
    void TearDown() override {
        DebugScreenFixture::TearDown();
        renderer.reset();
    }

    void Draw() {
        renderer->CaptureNextFrame();
        StepFrame();
        std::string error;
        const auto file = dataDir() / "debug-screen.png";
        ASSERT_TRUE(renderer->SaveCapture(file, error)) << error;
        frame = engine::TextureResources::LoadFile(file);
        ASSERT_EQ(frame->width, kWidth);
    }
    int CountIn(int left, int top, int right, int bottom, const std::function<bool(Rgb)>& test) const {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const engine::Color32 c = frame->GetPixel32(x, kHeight - 1 - y);
                if (test({c.r, c.g, c.b})) ++count;
            }
        return count;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    std::shared_ptr<engine::Texture2D> frame;
};

TEST_F(AdsDebugScreenDrawingTest, TextsTogglesAndButtonsStandWhereTheLayoutPutsThem) {
    manager->SetDebugLogsEnabled(true);
    manager->RequestInterstitial();
    provider->Load("u1");
    ASSERT_NE(bfn::DebugScreen::Show(manager.get()), nullptr);
    StepFrame();
    Draw();

    // The close button at the top right, with its caption.
    EXPECT_GT(CountIn(770, 45, 1035, 125, kButtonBlue), 15000);
    EXPECT_GT(CountIn(770, 45, 1035, 125, kInkWhite), 200);
    // The version, platform and mediation lines, one under the other.
    for (const int top : {150, 200, 250}) EXPECT_GT(CountIn(40, top, 700, top + 50, kInkWhite), 300) << top;
    // Mediation logs on: its box holds the green mark; fake ads off: an empty box.
    EXPECT_GT(CountIn(50, 512, 86, 548, kCheckGreen), 1000);
    EXPECT_GT(CountIn(546, 502, 602, 558, kBoxGrey), 2500);
    EXPECT_EQ(CountIn(546, 502, 602, 558, kCheckGreen), 0);
    // The banner button's caption, and the loaded unit's three lines on the
    // first interstitial button; the second, with no loaded unit, is hidden.
    EXPECT_GT(CountIn(40, 780, 534, 880, kButtonBlue), 30000);
    EXPECT_GT(CountIn(40, 780, 534, 880, kInkWhite), 300);
    EXPECT_GT(CountIn(40, 1120, 394, 1250, kUnitGrey), 20000);
    EXPECT_GT(CountIn(40, 1120, 394, 1250, kInkWhite), 300);
    EXPECT_EQ(CountIn(400, 1120, 680, 1250, kUnitGrey), 0);
    // The counter's reading at the bottom.
    EXPECT_GT(CountIn(540, 1530, 1040, 1580, kInkWhite), 100);
}

TEST_F(AdsDebugScreenDrawingTest, TheOpenPlacementListDrawsOverTheUnitButtonBelowIt) {
    manager->RequestInterstitial();
    provider->Load("u1", 0.002);
    provider->Load("u2", 0.001);
    bfn::DebugScreen* screen = bfn::DebugScreen::Show(manager.get());
    ASSERT_NE(screen, nullptr);
    StepFrame();
    Draw();
    EXPECT_GT(CountIn(420, 1125, 700, 1185, kUnitGrey), 10000) << "the second unit's button";

    screen->interstitialAdPlacements->dropdown->Show();
    Draw();
    // Its one option, "debug_always_show", lies over that button.
    const auto selected = Near(0.36f, 0.46f, 0.70f);
    EXPECT_GT(CountIn(420, 1125, 1035, 1185, selected), 25000);
    EXPECT_EQ(CountIn(420, 1125, 700, 1185, kUnitGrey), 0);
}

}  // namespace
}  // namespace lexiburst
