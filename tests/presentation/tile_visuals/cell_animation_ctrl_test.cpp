/*
 * Drives a cell's select, deselect and reset animations and reads the pose of the child they move.
 * The fixture gives the two directions different end poses, so a test can tell from position and
 * scale which tween ran last. Frames are stepped either past the end of the tweens or only a few
 * at a time, to interrupt them halfway.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "presentation/tile_visuals/cell_animation_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class CellAnimationTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto* cell = engine::SceneObject::Create("Cell");
        contents = engine::SceneObject::Create("Contents", cell);
        animation = cell->AddComponent<CellAnimationCtrl>();
        // The animated object is the child, so the cell itself keeps its place while its contents
        // lift and grow.
        animation->transformsToAnimate.emplace_back(contents);
        animation->selectedMove.endValue = {0.0f, 0.1f, -0.5f};
        animation->selectedMove.duration = 0.2f;
        // Linear easing and short durations let 20 frames outlast the 0.2 s select tweens.
        animation->selectedMove.easeType = EaseUtils::EaseType::Linear;
        animation->selectedScale.targetScale = {1.2f, 1.2f, 1.0f};
        animation->selectedScale.duration = 0.2f;
        animation->selectedScale.easeType = EaseUtils::EaseType::Linear;
        animation->deselectedMove.endValue = {0.0f, 0.0f, 0.0f};
        animation->deselectedMove.duration = 0.1f;
        animation->deselectedScale.targetScale = {1.0f, 1.0f, 1.0f};
        animation->deselectedScale.duration = 0.1f;
    }

    engine::Transform& At() { return contents->transform(); }

    engine::SceneObject* contents = nullptr;
    CellAnimationCtrl* animation = nullptr;
};

TEST_F(CellAnimationTest, ASelectedCellPopsToTheSelectedPose) {
    animation->AnimateSelectionStart();
    EXPECT_FLOAT_EQ(At().localPosition.z, -0.5f);  // lifted at once
    StepFrames(20);
    EXPECT_TRUE(animation->IsSelected());
    EXPECT_NEAR(At().localPosition.y, 0.1f, 1e-5f);
    EXPECT_NEAR(At().localScale.x, 1.2f, 1e-5f);
}

TEST_F(CellAnimationTest, SelectingTwiceOrStoppingAnUnselectedCellDoesNothing) {
    // Nothing has been selected yet, so this stop must not start the deselect tweens or move the
    // contents.
    animation->AnimateSelectionStop();
    EXPECT_EQ(At().localPosition, engine::Vector3::zero());
    animation->AnimateSelectionStart();
    StepFrames(3);
    // Taken mid-tween: a restart would throw the contents back to the start pose and show up as a
    // different position straight after the second call.
    const engine::Vector3 midway = At().localPosition;
    animation->AnimateSelectionStart();  // no restart from the start pose
    EXPECT_EQ(At().localPosition, midway);
    StepFrames(20);
    EXPECT_NEAR(At().localScale.x, 1.2f, 1e-5f);
}

TEST_F(CellAnimationTest, StoppingDuringTheSelectTweensEndsAtRest) {
    animation->AnimateSelectionStart();
    StepFrames(3);
    animation->AnimateSelectionStop();
    EXPECT_FALSE(animation->IsSelected());
    // Stopping first finishes the running select tweens and then begins the deselect ones. Depth
    // therefore drops to 0 at once, while the scale stands at the full 1.2 before it shrinks back
    // to 1.
    EXPECT_FLOAT_EQ(At().localPosition.z, 0.0f);
    EXPECT_NEAR(At().localScale.x, 1.2f, 1e-5f);  // the pop was completed first
    StepFrames(20);
    EXPECT_EQ(At().localPosition, engine::Vector3::zero());
    EXPECT_EQ(At().localScale, engine::Vector3::one());
}

TEST_F(CellAnimationTest, AResetPutsTheCellAtRestAndKeepsTheSelectedMark) {
    animation->AnimateSelectionStart();
    StepFrames(3);
    animation->AnimateSelectionReset();
    // Unlike a stop, a reset reaches the rest pose without any frame passing.
    EXPECT_EQ(At().localPosition, engine::Vector3::zero());
    EXPECT_EQ(At().localScale, engine::Vector3::one());
    // Stepping on proves that the interrupted select tweens were ended too; one left running would
    // pull the contents away from rest again.
    StepFrames(20);
    EXPECT_EQ(At().localPosition, engine::Vector3::zero());
    EXPECT_TRUE(animation->IsSelected());
}

}  // namespace
}  // namespace lexiburst
