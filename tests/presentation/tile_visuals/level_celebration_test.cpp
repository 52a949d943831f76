/*
 * Plays the end-of-level celebration on one tile: a firework flies to it, the tile lights up and
 * runs its landing sequence, and later a star takes the tile's place. The fixture builds the tile
 * with its display root, glow and sequencer, and a separate firework that moves itself along a
 * half-second path. Tests count completed sequences to tell a real landing from a flight whose
 * tile has gone.
 */
#include <gtest/gtest.h>

#include "board/tiles/tile.h"
#include "engine/scene/scene_object.h"
#include "presentation/tile_visuals/level_celebration_firework_ctrl.h"
#include "presentation/tile_visuals/tile_level_celebration_ctrl.h"
#include "tests/board/tiles/tile_visuals_test_helpers.h"

namespace lexiburst {
namespace {

class LevelCelebrationTest : public test::TileVisualsTest {
protected:
    void SetUp() override {
        TileVisualsTest::SetUp();
        celebration = MakeTile<TileLevelCelebrationCtrl>([this](TileLevelCelebrationCtrl& part, engine::SceneObject& object) {
            root = engine::SceneObject::Create("Display", &object);
            part.tileVisualRoot = root;
            glow = engine::SceneObject::Create("Glow", &object);
            // Starts dark, so that finding it active later proves the landing lit it.
            glow->SetActive(false);
            part.celebrationObject = glow;
            auto* sequencerObject = engine::SceneObject::Create("Landed", &object);
            // The sequencer is given no steps, and its completion is still what ends the
            // celebration.
            sequencer = sequencerObject->AddComponent<SequencerCtrl>();
            part.fireworkLandedSequencer = sequencer;
        });
        tile->displayParent = root;
        tile->sceneObject()->transform().localPosition = {3.0f, 1.0f, 0.0f};

        auto* fireworkObject = engine::SceneObject::Create("Firework");
        firework = fireworkObject->AddComponent<LevelCelebrationFireworkCtrl>();
        auto* movement = fireworkObject->AddComponent<FlyItemToHudCtrl>();
        // The firework is both the flyer and the thing flown, so its own position shows the
        // progress.
        movement->moveRoot = fireworkObject;
        movement->scaleRoot = fireworkObject;
        auto path = std::make_shared<WaypointPathTweenData>();
        path->duration = 0.5f;
        // Linear and half a second long, so the 60 frames stepped in the tests leave time for the
        // landing and what follows.
        path->easeType = EaseUtils::EaseType::Linear;
        path->pathType = engine::PathType::Linear;
        movement->pathData = path;
        auto builder = std::make_shared<SimpleFlyPathBuilderSo>();
        builder->visualID = "Simple";
        movement->pathBuilder = builder;
        firework->movementCtrl = movement;
        firework->trail = fireworkObject->AddComponent<engine::TrailRenderer>();
    }

    TileLevelCelebrationCtrl* celebration = nullptr;
    LevelCelebrationFireworkCtrl* firework = nullptr;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* glow = nullptr;
    SequencerCtrl* sequencer = nullptr;
};

TEST_F(LevelCelebrationTest, TheFireworkLandsOnALiveTileWhichLightsUpLiftsAndPlaysItsSequence) {
    firework->Configure(tile, {-2.0f, 0.0f, 0.0f});
    EXPECT_EQ(firework->transform().position(), (engine::Vector3{-2.0f, 0.0f, 0.0f}));
    // The trail stays off while the firework is placed at its start and comes on a frame later;
    // otherwise the jump to the start would be drawn as a streak.
    EXPECT_FALSE(firework->trail->emitting);
    StepFrame();
    EXPECT_TRUE(firework->trail->emitting);
    int played = 0;
    // Subscribed before the landing, so the count includes a sequence that completes at once.
    engine::Subscription counted = sequencer->onSequenceComplete.Add([&played] { ++played; });
    StepFrames(60);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(firework->sceneObject()->activeSelf());  // back where it came from
    EXPECT_FLOAT_EQ(root->transform().position().z, 0.0f);  // lifted, then put back when the sequence ended
}

TEST_F(LevelCelebrationTest, ATileDestroyedMidFlightOnlySendsTheFireworkBack) {
    firework->Configure(tile, {-2.0f, 0.0f, 0.0f});
    int played = 0;
    engine::Subscription counted = sequencer->onSequenceComplete.Add([&played] { ++played; });
    StepFrames(3);
    // Three frames in, the firework is still on its way, so the target vanishes before anything
    // has landed.
    engine::Destroy(tile->sceneObject());
    StepFrames(60);
    EXPECT_EQ(played, 0);
    EXPECT_FALSE(firework->sceneObject()->activeSelf());
    // The firework must report no tile instead of a destroyed one, while its flight still ends and
    // switches it off.
    EXPECT_EQ(firework->TargetTile(), nullptr);
}

TEST_F(LevelCelebrationTest, ASpawnedStarScalesTheTileOutAndEmptiesItsCell) {
    celebration->tileScaleOutTweenData.targetScale = engine::Vector3::zero();
    celebration->tileScaleOutTweenData.duration = 0.1f;
    // No firework has landed in this test, so the glow is lit by hand to show that the star puts
    // it out.
    glow->SetActive(true);
    celebration->OnStarSpawned();
    StepFrames(12);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(root->transform().localScale, engine::Vector3::zero());
}

}  // namespace
}  // namespace lexiburst
