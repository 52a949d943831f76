/*
 * Draws the coin flight at quarter scale and counts gold pixels along its path, then checks the
 * glow image that the packaged splash scene supplies for the burst. The flight tests build a small
 * HUD with a tally and a reward, grant 100 coins and configure the flight service before the test
 * body runs. Counting pixels also advances the game by one frame, so the order and number of
 * counts are part of the timing.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/board_art.h"
#include "app/boot_scene.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/economy/currency_display.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/startup/splash_screen_ctrl.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "tests/app/quarter_scale_drawing.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A 270 x 480 picture of a HUD in reference units (a quarter of a pixel
// each): the coin tally at the top right, a reward at the bottom centre.
class CoinFlyDrawingTest : public test::EngineTest {
protected:
    void SetUp() override {
        std::string error;
        renderer = test::OpenQuarterScaleRenderer(error);
        ASSERT_TRUE(renderer) << error;
        engine::SceneObject* hud = engine::CreateUIObject("Hud");
        hud->AddComponent<engine::Canvas>();
        engine::ReferenceResolution::Apply(*hud->AddComponent<engine::CanvasScaler>());
        engine::RectTransform* tallyRect = Placed("Tally", hud, {350, 800}, {100, 100});
        tally = tallyRect->sceneObject()->AddComponent<CurrencyDisplay>();
        engine::SceneObject* icon = engine::CreateUIObject("Icon", tallyRect->sceneObject());
        tally->currencyIcon = icon->AddComponent<engine::Image>();
        // The tally's own icon is a coin as well, so the boxes that are counted have to keep clear
        // of it.
        tally->currencyIcon->sprite = app::BoardArt::Get("coin");
        tally->currencyAmountText = Placed("Amount", tallyRect->sceneObject(), {-150, 0}, {150, 80})
                                ->sceneObject()
                                ->AddComponent<engine::Text>();
        source = Placed("Reward", hud, {0, -500}, {120, 120});
        // The balance is in place before a flight starts; the flight of 25 is later measured
        // against these 100.
        EconomyProgressionState::AddItem("coins", 100);
        CoinFlyService::Configure(std::make_shared<CoinFlyEffectConfig>());
        StepFrame();
    }
    void TearDown() override {
        // The renderer outlives the base class teardown and is dropped last.
        EngineTest::TearDown();
        renderer.reset();
    }

    static engine::RectTransform* Placed(const char* name, engine::SceneObject* parent, engine::Vector2 at,
                                         engine::Vector2 size) {
        auto* rect = engine::CreateUIObject(name, parent)->GetComponent<engine::RectTransform>();
        // Both anchors sit in the middle of the parent, so positions are offsets from its centre.
        // The amount at (-150, 0) under the tally at (350, 800) thus lies at (200, 800) from the
        // centre of the HUD.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }

    // Gold pixels of the coins (or their trails) in a box of reference
    // units around the screen centre, in the next frame drawn.
    int GoldPixelsIn(float left, float bottom, float right, float top) {
        // Request, step, save: the picture is of the frame stepped here, so two counts in a row
        // look at two successive frames.
        renderer->CaptureNextFrame();
        StepFrame();
        std::string error;
        const auto file = dataDir() / "coins.png";
        EXPECT_TRUE(renderer->SaveCapture(file, error)) << error;
        int gold = 0;
        const bool read = test::VisitQuarterScalePixels(file, left, bottom, right, top, [&](int r, int g, int b) {
            // White fails on its blue channel. The last condition only bites when blue is above
            // 100: with blue at 110, red must be over 190 instead of 180.
            if (r > 180 && g > 110 && b < 120 && r > b + 80) ++gold;
        });
        // An unreadable picture gives -1, so it cannot pass for a picture without gold in the
        // checks that expect 0.
        return read ? gold : -1;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    CurrencyDisplay* tally = nullptr;
    engine::RectTransform* source = nullptr;
};

TEST_F(CoinFlyDrawingTest, IntoAnEarnedFlightTheCoinsFlyBetweenTheRewardAndTheTally) {
    // The box holds the reward at height -500 but stops at 600, below the tally at 800, so the
    // tally's coin icon is not counted.
    EXPECT_EQ(GoldPixelsIn(-300, -750, 300, 600), 0) << "nothing flies yet";
    CoinFlyService::PlayToCurrencyTally(source, 25);
    StepFrames(24);  // 0.4 s
    EXPECT_GT(GoldPixelsIn(-300, -750, 300, 600), 40) << "coins between the reward and the tally";
    // This strip is at the upper left, while the path runs from the bottom centre to the upper
    // right.
    EXPECT_EQ(GoldPixelsIn(-540, 300, -300, 960), 0) << "and none far from their path";
    // The 25 coins in flight are held back from the displayed amount: 100 - 25 = 75.
    EXPECT_EQ(tally->currencyAmountText->text, "75") << "the tally shows what it held before";
}

class PackagedCoinFlyLookTest : public test::EngineTest {};

// The burst's glow grows and fades around the reward: a disc, clear beyond
// its rim, or its fading square edges would show.
TEST_F(PackagedCoinFlyLookTest, TheBurstGlowsInADiscClearOutsideIt) {
    engine::InstallSdlImageDecoder();
    app::RegisterScenes();
    // The scenes must be registered first, as the splash scene is loaded by its name.
    engine::SceneManager::LoadScene(app::kSplashSceneName);
    const auto* splash = engine::FindObjectOfType<SplashScreenCtrl>();
    ASSERT_TRUE(splash && splash->coinFlyEffectConfig);
    const auto& glow = splash->coinFlyEffectConfig->glowSprite;
    ASSERT_TRUE(glow && glow->texture) << "the packaged flights have their own glow";
    // The sprite may cover only part of its texture, so the samples are placed inside its rect.
    // Subtracting 1 from the size keeps u = 1 on the last pixel: in a rect 64 wide, u = 0.9 gives
    // 56.7, cut to column 56.
    const engine::Rect r = glow->rect;
    const auto alphaAt = [&](float u, float v) {
        return glow->texture->GetPixel32(static_cast<int>(r.x + u * (r.width - 1)), static_cast<int>(r.y + v * (r.height - 1))).a;
    };
    // Besides the corners, two points on the diagonal are read. (0.1, 0.1) is about 0.57 from the
    // centre, beyond the 0.5 radius of a disc that fills the square.
    for (const auto& [u, v] : {std::pair{0.0f, 0.0f}, std::pair{1.0f, 0.0f}, std::pair{0.0f, 1.0f}, std::pair{1.0f, 1.0f},
                               std::pair{0.1f, 0.1f}, std::pair{0.9f, 0.9f}})
        EXPECT_EQ(alphaAt(u, v), 0) << "outside the disc at " << u << ", " << v;
    EXPECT_GT(alphaAt(0.5f, 0.5f), 128) << "bright at the centre";
    // The two samples lie 0.45 and 0.2 above the centre, so alpha must drop on the way out.
    EXPECT_LT(alphaAt(0.5f, 0.95f), alphaAt(0.5f, 0.7f)) << "fading towards the rim";
}

}  // namespace
}  // namespace lexiburst
