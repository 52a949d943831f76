/*
 * Checks that ResizeAnimatorCtrl switches objects on and off and tweens rectangles between their
 * authored and enlarged sizes. A trigger flips the state and the objects within the call, while
 * the rectangles start to move a frame later. The sizes to return to are remembered at Start, so a
 * frame has to pass between setting up an animator and using it.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "presentation/board_layout/resize_animator_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Vector2;

class ResizeAnimatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        panel = engine::SceneObject::Create("Panel")->AddComponent<engine::RectTransform>();
        panel->SetSizeDelta({100, 50});
        shownWhenResized = engine::SceneObject::Create("Close");
        shownWhenResized->SetActive(false);
        hiddenWhenResized = engine::SceneObject::Create("Open");
        animator = engine::SceneObject::Create("Animator")->AddComponent<ResizeAnimatorCtrl>();
        // The pair is an amount to grow by, not a final size: 100 x 50 becomes 140 x 70 within one
        // second.
        animator->objectsToResize = {{panel, {40, 20}, 1.0f, EaseUtils::EaseType::Linear}};
        animator->resizeObjectsToEnable = {shownWhenResized};
        animator->resizeObjectsToDisable = {hiddenWhenResized};
        StepFrame();  // Start remembers the sizes
    }

    engine::RectTransform* panel = nullptr;
    engine::SceneObject* shownWhenResized = nullptr;
    engine::SceneObject* hiddenWhenResized = nullptr;
    ResizeAnimatorCtrl* animator = nullptr;
};

TEST_F(ResizeAnimatorTest, AResizeSwitchesTheObjectsAtOnceAndGrowsTheRectanglesAfterAFrame) {
    animator->TriggerResize();
    EXPECT_TRUE(animator->resized());
    EXPECT_TRUE(shownWhenResized->activeSelf());
    EXPECT_FALSE(hiddenWhenResized->activeSelf());
    StepFrame();
    EXPECT_EQ(panel->sizeDelta(), (Vector2{100, 50})) << "the tween starts after the frame's wait";
    // At 60 frames a second the tween takes 60 frames, so 70 leave some room after the wait.
    StepFrames(70);
    EXPECT_EQ(panel->sizeDelta(), (Vector2{140, 70}));
    EXPECT_FALSE(animator->resizing());
}

TEST_F(ResizeAnimatorTest, TriggeringTwiceQuicklyAnimatesBackFromWhereTheRectangleStands) {
    animator->TriggerResize();
    // One frame is the wait and 30 are half of the linear second, so the width is close to 120.
    // The bounds below are loose, as the exact frame doesn't matter.
    StepFrames(31);  // half-way through the growth
    const Vector2 halfway = panel->sizeDelta();
    ASSERT_GT(halfway.x, 110.0f);
    ASSERT_LT(halfway.x, 130.0f);

    animator->TriggerResize();
    EXPECT_FALSE(animator->resized());
    EXPECT_FALSE(shownWhenResized->activeSelf());
    EXPECT_TRUE(hiddenWhenResized->activeSelf());
    StepFrames(2);
    const Vector2 shrinking = panel->sizeDelta();
    // Had the growth gone on beside the new tween, the width could rise above the value read at
    // the second trigger.
    EXPECT_LE(shrinking.x, halfway.x) << "the first growth no longer runs";
    EXPECT_GT(shrinking.x, 100.0f) << "it heads back from where it stood, not from the resized size";
    StepFrames(70);
    EXPECT_EQ(panel->sizeDelta(), (Vector2{100, 50}));
}

TEST_F(ResizeAnimatorTest, ResetDisplayRestoresTheAuthoredSizesAtOnce) {
    animator->TriggerResize();
    StepFrames(72);
    ASSERT_EQ(panel->sizeDelta(), (Vector2{140, 70}));
    // No frame is stepped after this call, so both the sizes and the switched objects have to be
    // back when it returns.
    animator->ResetDisplay();
    EXPECT_FALSE(animator->resized());
    EXPECT_EQ(panel->sizeDelta(), (Vector2{100, 50}));
    EXPECT_FALSE(shownWhenResized->activeSelf());
    EXPECT_TRUE(hiddenWhenResized->activeSelf());
}

TEST_F(ResizeAnimatorTest, AContainerWhoseRectangleIsGoneIsSkipped) {
    auto* other = engine::SceneObject::Create("Other")->AddComponent<engine::RectTransform>();
    auto* second = engine::SceneObject::Create("Animator2")->AddComponent<ResizeAnimatorCtrl>();
    second->objectsToResize = {{other, {10, 10}, 0.5f, EaseUtils::EaseType::OutQuad},
                               {panel, {40, 20}, 0.5f, EaseUtils::EaseType::OutQuad}};
    StepFrame();
    // The rectangle goes after Start has remembered both sizes. The panel's entry comes second in
    // the list, so it must still be reached and must get back its own size, not that of the lost
    // entry.
    engine::Destroy(other->sceneObject());
    StepFrame();
    second->TriggerResize();
    // Half a second is 30 frames, plus one for the wait.
    StepFrames(40);
    EXPECT_EQ(panel->sizeDelta(), (Vector2{140, 70}));
    second->ResetDisplay();
    EXPECT_EQ(panel->sizeDelta(), (Vector2{100, 50}));
}

}  // namespace
}  // namespace lexiburst
