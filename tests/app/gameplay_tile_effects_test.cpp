/*
 * Checks the tile shatter burst at three levels: the particle counts and positions of a lone
 * burst, the pixels it leaves in an off-screen picture, and the bursts that appear when a scripted
 * word is played in the booted game. The first two fixtures get their burst from MakeBurst, with a
 * generator seeded by the test so that the result repeats; the last one finds its bursts under the
 * effects controller, which takes them from a pool. The tests step the frames themselves and read
 * counts, positions and pixels between steps.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot_scene.h"
#include "app/gameplay_tile_effects.h"
#include "app/gameplay_tile_templates.h"
#include "app/script_verbs.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/input/input_script.h"
#include "engine/media/particle_system.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "presentation/effects/tile_shatter_effects_ctrl.h"
#include "presentation/effects/tile_shatter_instance_ctrl.h"
#include "presentation/tile_visuals/tile_pop_off_ctrl.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "tests/app/start_script.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::TileShatterInstanceCtrl;
using lexiburst::test::EngineTest;

// Live particles in one full burst. The shadow effect is expected to hold the same number, one
// shadow to a piece.
constexpr int PiecesPerBurst = 32;

// The game's own burst, outside any pool, placed and seeded as the effect
// does it.
TileShatterInstanceCtrl* MakeBurst(engine::Vector3 at, engine::RandomGenerator& random) {
    engine::SceneObject* object = engine::Instantiate(lexiburst::app::TileShatterTemplate());
    auto* burst = object->GetComponent<TileShatterInstanceCtrl>();
    // Set before Initialize and PlayCrumbleEffect, so that whatever they draw comes from the
    // seeded generator. The burst gets the address of the caller's object, which therefore has to
    // outlive the frames the burst runs for.
    burst->randomGenerator = &random;
    burst->Initialize({at, engine::Color::white()});
    burst->PlayCrumbleEffect();
    return burst;
}

class GameplayTileBurstTest : public EngineTest {};

TEST_F(GameplayTileBurstTest, ABurstEmitsItsPiecesOnceAndTheyDieWithTheirLifetime) {
    engine::RandomGenerator random(5);
    TileShatterInstanceCtrl* burst = MakeBurst({0, 0, 0}, random);
    const engine::ParticleSystem* pieces = burst->shatterEffect.Get();
    StepFrame();
    EXPECT_EQ(pieces->particleCount(), PiecesPerBurst);
    // The wait below doubles as a sampler: its predicate keeps the largest count seen, so a second
    // emission overlapping the first would lift this above 32 even if the count had dropped again
    // by the end.
    int most = 0;
    ASSERT_TRUE(StepUntil([&] {
        most = std::max(most, pieces->particleCount());
        return !burst->rootVisualEffect->IsAlive(true);
    }, 120));
    EXPECT_EQ(most, PiecesPerBurst) << "one burst, never a second";
    EXPECT_EQ(pieces->particleCount(), 0);
    EXPECT_FALSE(pieces->IsAlive());
    EXPECT_FALSE(burst->shatterShadowsEffect->IsAlive());
}

TEST_F(GameplayTileBurstTest, OneSeedGivesTheSamePiecesAndTheShadowsFollowThem) {
    // Two generators with one seed, not one shared generator: with a shared one the second burst
    // would go on from where the first left the sequence, and the pieces would differ.
    engine::RandomGenerator first(11), second(11);
    TileShatterInstanceCtrl* a = MakeBurst({0, 0, 0}, first);
    TileShatterInstanceCtrl* b = MakeBurst({0, 0, 0}, second);
    StepFrames(10);
    const auto aPieces = a->shatterEffect->particles();
    const auto bPieces = b->shatterEffect->particles();
    const auto aShadows = a->shatterShadowsEffect->particles();
    ASSERT_EQ(aPieces.size(), static_cast<std::size_t>(PiecesPerBurst));
    ASSERT_EQ(bPieces.size(), aPieces.size());
    ASSERT_EQ(aShadows.size(), aPieces.size());
    // The expected gap comes from the two effects' own transforms, so moving the shadows in the
    // template needs no change here. Piece i is compared with shadow i, which relies on both lists
    // keeping the same order. The gap gets a tolerance because it is a float subtraction; the two
    // equally seeded bursts must match exactly.
    const engine::Vector3 shadowOffset =
        a->shatterShadowsEffect->transform().position() - a->shatterEffect->transform().position();
    for (std::size_t i = 0; i < aPieces.size(); ++i) {
        EXPECT_EQ(aPieces[i].position, bPieces[i].position) << i;
        const engine::Vector3 apart = aShadows[i].position - aPieces[i].position;
        EXPECT_NEAR(apart.x, shadowOffset.x, 1e-4f) << i;
        EXPECT_NEAR(apart.y, shadowOffset.y, 1e-4f) << i;
    }
}

// A 200 x 200 picture seen by a camera 10 units tall at the origin: 20
// pixels a unit, world (0, 0) at pixel (100, 100).
class GameplayTileBurstDrawingTest : public EngineTest {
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
        // This is half the visible height: 2 x 5 = 10 units over 200 pixels gives the 20 pixels a
        // unit that the radii below count on.
        camera->orthographicSize = 5.0f;
        // Black fails the cream thresholds, so empty background adds nothing to the count.
        camera->backgroundColor = engine::Color::black();
    }
    void TearDown() override {
        // The base teardown runs while the attached renderer still exists; the renderer is
        // released only after it.
        EngineTest::TearDown();
        renderer.reset();
    }

    // Pixels of the pieces' cream within `radius` pixels of the centre, in
    // the next frame drawn.
    int CreamPixelsNearTheCenter(int radius) {
        // The capture has to be requested before the step that draws it, so a call moves the burst
        // on by one frame.
        renderer->CaptureNextFrame();
        StepFrame();
        std::string error;
        const auto file = dataDir() / "burst.png";
        EXPECT_TRUE(renderer->SaveCapture(file, error)) << error;
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(file.c_str()), SDL_FreeSurface);
        // Returns -1, not 0, so that an unreadable picture fails both kinds of check: it is
        // neither above 50 nor equal to 0.
        if (!picture) return -1;
        // Converted to one known 32-bit layout, so that the shifts below find red, green and blue
        // whatever format the PNG was loaded in. The old surface is freed only after the
        // conversion has read it.
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        int cream = 0;
        // The radius may be 100 at most: x and y then run from 0 to 199, the whole picture, and a
        // larger one would read outside the pixels.
        for (int y = 100 - radius; y < 100 + radius; ++y) {
            // The pitch is in bytes and may include padding, so it is added to a byte pointer
            // before the cast to pixels.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = 100 - radius; x < 100 + radius; ++x) {
                const Uint32 pixel = row[x];
                const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
                // The red to blue gap keeps greys and white out: (240, 220, 180) counts, while
                // (255, 255, 255) does not, as 255 is not above 285.
                if (r > 150 && g > 130 && b > 90 && r > b + 30) ++cream;
            }
        }
        return cream;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(GameplayTileBurstDrawingTest, ABurstShowsCreamPiecesAroundItsCenterAndNoneAfterItsLifetime) {
    engine::RandomGenerator random(3);
    TileShatterInstanceCtrl* burst = MakeBurst({0, 0, 0}, random);
    StepFrames(3);
    EXPECT_GT(CreamPixelsNearTheCenter(40), 50) << "pieces within two units of where the tile stood";
    ASSERT_TRUE(StepUntil([&] { return !burst->rootVisualEffect->IsAlive(true); }, 120));
    // Radius 100 takes in the whole picture, so a piece left anywhere in view would be counted,
    // not just one near the centre.
    EXPECT_EQ(CreamPixelsNearTheCenter(100), 0);
}

// The whole game from boot: the scene carries the bursts, warm, with the
// crumble sound, and each tile its authored throw; a scripted word shatters
// its three tiles, each with a burst playing where it stood.
class GameplayTileEffectsTest : public EngineTest {};

TEST_F(GameplayTileEffectsTest, APlayedWordBurstsWhereItsTilesStood) {
    // The portrait size is set before a scene loads, so that layout done while loading already
    // sees it.
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    lexiburst::app::RegisterScenes(7);
    lexiburst::app::RegisterScriptVerbs();
    // A first start would play the tutorial: this one plays the first level.
    lexiburst::TutorialState::SetHasCompletedTutorial(true);
    engine::SceneManager::LoadScene(lexiburst::app::kBootSceneName);
    ASSERT_EQ(lexiburst::test::LoadScriptPastTheStart(lexiburst::test::TestEnvironment::SourceDir() /
                                                      "tests/app/play-a-word.script"),
              "");
    lexiburst::TileShatterEffectsCtrl* effects = nullptr;
    // The controller is looked up again at each check because it does not exist until its scene
    // has loaded; the null tests come first so that the pool is touched only once there is one.
    ASSERT_TRUE(StepUntil([&] {
        effects = engine::FindObjectOfType<lexiburst::TileShatterEffectsCtrl>();
        return effects != nullptr && effects->pool() && effects->pool()->IsWarmed();
    }, 20000));
    ASSERT_TRUE(effects->crumbleAudio);
    EXPECT_EQ(effects->crumbleAudio->visualID, "TileCrumble");
    EXPECT_EQ(effects->pool()->CountInactive(), 16);

    std::vector<engine::Vector3> shattered;
    // Has to be listening before the script plays its word, or positions would be missed. The
    // handle is declared after the vector, so it goes first and the lambda never outlives what it
    // writes to.
    auto listen = lexiburst::TileShatterEvents::tileShattered.Add(
        [&](const lexiburst::TileShatterSpawnData& data) { shattered.push_back(data.Position); });
    ASSERT_TRUE(StepUntil([&] { return shattered.size() == 3; }, 20000));
    StepFrames(3);
    std::vector<engine::Vector3> bursting;
    for (engine::SceneObject* child : effects->sceneObject()->children()) {
        const auto* burst = child->GetComponent<TileShatterInstanceCtrl>();
        // Idle bursts stay children of the controller, so a child counts only if it is active and
        // has live pieces.
        if (child->activeSelf() && burst->shatterEffect->particleCount() > 0)
            bursting.push_back(burst->transform().position());
    }
    ASSERT_EQ(bursting.size(), 3u);
    for (const engine::Vector3& at : shattered) {
        // Bursts are placed in the z = 0 plane whatever depth the tile had: a tile shattered at
        // (1, 2, -3) is matched with a burst at (1, 2, 0). The comparison in x and y is exact.
        const engine::Vector3 inPlane{at.x, at.y, 0.0f};
        EXPECT_NE(std::find(bursting.begin(), bursting.end(), inPlane), bursting.end())
            << "a burst at " << at.x << ", " << at.y;
    }
    EXPECT_EQ(engine::InputScript::RunError(), "");

    const auto* popOff = engine::FindObjectOfType<lexiburst::TilePopOffCtrl>(true);
    ASSERT_TRUE(popOff);
    EXPECT_TRUE(popOff->moveRoot);
    ASSERT_TRUE(popOff->scaleRoot);
    EXPECT_EQ(popOff->scaleRoot->name(), "Display");
    EXPECT_FLOAT_EQ(popOff->scaleData.duration, 0.9f) << "the pop-off database's record";
    EXPECT_FLOAT_EQ(popOff->scaleData.targetScale.x, 0.35f);
}

}  // namespace
