/*
 * Checks how a tile's move root is pushed when a nearby hit plays a jostle on it, and that
 * selecting a first tile starts its particle burst. MakeAnimated builds a tile with a child as
 * move root, Jostle supplies short linear timings, and FarthestPush steps frames and samples the
 * root until the reaction ends. The root rests at zero, so its local position is the push itself.
 * The members root, burst and tile belong to the latest MakeAnimated call.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "board/tiles/tile_mover_ctrl.h"
#include "board/tiles/tile_selected_animation_ctrl.h"
#include "tests/board/tiles/tile_visuals_test_helpers.h"

namespace lexiburst {
namespace {

using engine::Vector3;

class TileSelectedAnimationTest : public test::TileVisualsTest {
protected:
    TileSelectedAnimationCtrl* MakeAnimated(Vector3 at) {
        // The callback runs while the object is still inactive, so the root, the effect and the
        // mover are in place before the tile wakes.
        auto* part = MakeTile<TileSelectedAnimationCtrl>([&](TileSelectedAnimationCtrl& animation,
                                                              engine::SceneObject& object) {
            object.transform().localPosition = at;
            root = engine::SceneObject::Create("MoveRoot", &object);
            animation.moveRoot = root;
            burst = object.AddComponent<engine::ParticleSystem>();
            // Otherwise the effect could already be playing before the tile is selected.
            burst->main.playOnAwake = false;
            animation.selectionEffect = burst;
            object.AddComponent<TileMoverCtrl>();
        });
        return part;
    }

    static TileJostleDto Jostle(float blend) {
        TileJostleDto jostle;
        jostle.maxDistance = 2.0f;
        jostle.maxDelay = 0.2f;
        jostle.power = 0.5f;
        jostle.inDuration = 0.1f;
        jostle.outDuration = 0.1f;
        jostle.inEase = EaseUtils::EaseType::Linear;
        jostle.outEase = EaseUtils::EaseType::Linear;
        jostle.directionBlend = blend;
        return jostle;
    }

    // The farthest point the move root reached while the reaction played,
    // stepping a hundredth of a second at a time.
    Vector3 FarthestPush(TileSelectedAnimationCtrl* animation) {
        Vector3 farthest;
        // The cap of 100 steps, 1 s, ends the loop if a reaction never finishes; the longest one
        // here lasts 0.4 s.
        for (int i = 0; i < 100 && animation->IsPlaying(); ++i) {
            StepFrame(0.01);
            const Vector3 at = root->transform().localPosition;
            if (at.magnitude() > farthest.magnitude()) farthest = at;
        }
        return farthest;
    }

    engine::SceneObject* root = nullptr;
    engine::ParticleSystem* burst = nullptr;
};

TEST_F(TileSelectedAnimationTest, ThePushFadesWithDistanceAndBlendsTowardsTheTilesOwnDirection) {
    struct Case {
        Vector3 tileAt;
        float blend;
        Vector3 expected;
    };
    const Vector3 hitDirection{0, 1, 0};
    // The hit is at the origin with power 0.5. At distance 1 of maxDistance 2 half the power is
    // left, 0.25, and a blend of 0.5 splits it into 0.125 along x and 0.125 along y, without
    // rescaling the mixed direction.
    const std::vector<Case> cases{
        // At the hit point the own direction is zero: the push is hitDirection × power.
        {{0, 0, 0}, 0.0f, {0, 0.5f, 0}},
        // Halfway out, straight away from the hit with full blend.
        {{1, 0, 0}, 1.0f, {0.25f, 0, 0}},
        // Halfway out, half of each direction.
        {{1, 0, 0}, 0.5f, {0.125f, 0.125f, 0}},
        // At maxDistance and beyond nothing moves.
        {{2, 0, 0}, 0.5f, {0, 0, 0}},
        {{0, -3, 0}, 0.0f, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        TileSelectedAnimationCtrl* animation = MakeAnimated(c.tileAt);
        animation->PlayReaction({0, 0, 0}, hitDirection, Jostle(c.blend));
        EXPECT_TRUE(animation->IsPlaying());
        const Vector3 farthest = FarthestPush(animation);
        // The 0.1 s ramps are whole multiples of the 0.01 s step, so a sample lands on the peak or
        // very near it. On the steepest ramp, 0.5 in 0.1 s, a full step off would already cost
        // 0.05.
        EXPECT_NEAR(farthest.x, c.expected.x, 0.01f) << "tile at " << c.tileAt.x << ", " << c.tileAt.y;
        EXPECT_NEAR(farthest.y, c.expected.y, 0.01f) << "tile at " << c.tileAt.x << ", " << c.tileAt.y;
        EXPECT_FALSE(animation->IsPlaying()) << "the reaction ends";
        EXPECT_EQ(root->transform().localPosition, Vector3::zero()) << "and the root is back at rest";
    }
}

TEST_F(TileSelectedAnimationTest, ATileAtMaxDistanceStillPlaysWithTheFullDelay) {
    TileSelectedAnimationCtrl* animation = MakeAnimated({2, 0, 0});
    animation->PlayReaction({0, 0, 0}, {1, 0, 0}, Jostle(0.0f));
    // Delay 0.2 s plus 0.1 s in and 0.1 s out.
    StepFrames(35, 0.01);
    // 35 steps make 0.35 s, short of the 0.4 s total, and 45 make 0.45 s, past it. The push is
    // zero at this distance, so IsPlaying is what shows the delay.
    EXPECT_TRUE(animation->IsPlaying());
    StepFrames(10, 0.01);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(TileSelectedAnimationTest, ANewReactionCompletesTheOldOneUnlessItMustNotInterrupt) {
    TileSelectedAnimationCtrl* animation = MakeAnimated({0, 0, 0});
    animation->PlayReaction({0, 0, 0}, {1, 0, 0}, Jostle(0.0f));
    StepFrames(5, 0.01);
    // Half of the 0.1 s push has passed, so x is near 0.25 and still rising. The next step, at
    // 0.06 s, has to come before the turn at 0.1 s for the comparison to hold.
    const Vector3 midway = root->transform().localPosition;
    ASSERT_GT(midway.x, 0.0f);

    TileJostleDto keep = Jostle(0.0f);
    keep.dontInterrupt = true;
    animation->PlayReaction({0, 0, 0}, {-1, 0, 0}, keep);
    StepFrame(0.01);
    EXPECT_GT(root->transform().localPosition.x, midway.x) << "the first push goes on";

    animation->PlayReaction({0, 0, 0}, {-1, 0, 0}, Jostle(0.0f));
    // Read before another frame runs, so the old reaction has to finish inside the PlayReaction
    // call.
    EXPECT_EQ(root->transform().localPosition, Vector3::zero()) << "the old reaction completed at once";
    EXPECT_LT(FarthestPush(animation).x, 0.0f) << "then the new one pushed the other way";
}

TEST_F(TileSelectedAnimationTest, StopReactionPutsTheRootBackAndEndsThePlay) {
    TileSelectedAnimationCtrl* animation = MakeAnimated({0, 0, 0});
    animation->PlayReaction({0, 0, 0}, {1, 0, 0}, Jostle(0.0f));
    StepFrames(5, 0.01);
    animation->StopReaction();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(root->transform().localPosition, Vector3::zero());
    // A reaction still running would be at its peak after these 0.05 s, so a leftover would show.
    StepFrames(5, 0.01);
    EXPECT_EQ(root->transform().localPosition, Vector3::zero());
}

TEST_F(TileSelectedAnimationTest, AFallingTileDoesNotJostle) {
    config->tileMovementConfig = std::make_shared<TileMovementConfigDataModel>();
    config->tileMovementConfig->moveSpeed = 1.0f;
    TileSelectedAnimationCtrl* animation = MakeAnimated({0, 0, 0});
    tile->TileMoverCtrl()->SimpleMove({0, 5, 0}, {0, 0, 0}, {});
    ASSERT_TRUE(tile->Falling());
    animation->PlayReaction({0, 0, 0}, {1, 0, 0}, Jostle(0.0f));
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(TileSelectedAnimationTest, TheFirstTracedTileBursts) {
    MakeAnimated({0, 0, 0});
    ASSERT_FALSE(burst->isPlaying());
    tile->SelectFirst();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_TRUE(tile->Selected());
}

}  // namespace
}  // namespace lexiburst
