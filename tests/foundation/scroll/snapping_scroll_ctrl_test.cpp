/*
 * Drives the slot-snapping scroll logic in two ways: through a subclass whose position is a plain
 * float and whose tween is a stored callback, and through a real horizontal view with a real
 * tweener. ConfigureSlots lays out the slots first; a test then moves the position or asks for a
 * scroll and checks the slot index, the scroll lock and the recorded tween targets. A scripted
 * animation ends only when FinishTween is called, so the state in between can be examined. The
 * frame-stepping snap test sets the view's speed and drag state by hand.
 */
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/pointer_event_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/ease_utils.h"
#include "foundation/scroll/observable_scroll_rect.h"
#include "foundation/scroll/snapping_scroll_ctrl.h"
#include "foundation/scroll/tweenable_scroll_rect_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;
using Range = SnappingScrollCtrl::ScrollRange;

// The slot logic over a plain position, with the animation held by the test.
class ScriptedSnappingScrollCtrl : public SnappingScrollCtrl {
public:
    float position = 0.0f;
    bool viewScrolls = true;
    std::vector<float> tweenTargets;
    // Completion of the latest requested tween; a second request before FinishTween replaces it.
    CompletionCallback pendingTween;

    float NormalizedPosition() const override { return position; }
    void SetNormalizedPosition(float value) override { position = value; }
    // Copies the lock into a flag only when the controller asks for a refresh, so a test also
    // notices a change that was never passed on to the view.
    void RefreshScrollingEnabled() override { viewScrolls = ScrollingEnabled(); }
    void TweenToPosition(float target, CompletionCallback onComplete) override {
        tweenTargets.push_back(target);
        pendingTween = std::move(onComplete);
    }
    // Sets the position before the callback runs, since the completion may work out the slot from
    // it. The callback is moved out first, so a completion that starts another tween can store its
    // own. Call it only after TweenToPosition has stored a callback.
    void FinishTween(float at) {
        position = at;
        auto done = std::move(pendingTween);
        done();
    }
    // Lets a test work out the slot right after setting the position, without stepping a frame.
    void Recalculate() { CalculateCurrentSlotIndex(); }
};

// Puts the view and the controller on one object, with snap speed 10, a speed limit of 100 and a
// delay of 0.5 s. The frame counts and expected positions in the tests follow from these values.
class SnappingScrollTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto* object = SceneObject::Create("slots");
        // A view without content: its speed and drag state are the test's.
        view = object->AddComponent<ObservableScrollRect>();
        snapping = object->AddComponent<ScriptedSnappingScrollCtrl>();
        snapping->scrollRect = view;
        snapping->snappingScrollConfig.enabled = true;
        snapping->snappingScrollConfig.snapSpeed = 10.0f;
        snapping->snappingScrollConfig.maxMagnitudeForSnap = 100;
        snapping->snappingScrollConfig.scrollDelay = 0.5f;
    }

    ObservableScrollRect* view = nullptr;
    ScriptedSnappingScrollCtrl* snapping = nullptr;
};

TEST_F(SnappingScrollTest, SlotsGetEvenPositionsAndBandsAroundThem) {
    snapping->ConfigureSlots(5, 0);
    // Five slots sit 1/4 apart and each boundary lies halfway between two neighbours: 0.125 is
    // midway between 0 and 0.25. The two end bands are therefore 0.125 wide and the inner ones
    // 0.25.
    const std::vector<std::pair<Range, int>> five{{{0.0f, 0.125f}, 0},
                                                  {{0.125f, 0.375f}, 1},
                                                  {{0.375f, 0.625f}, 2},
                                                  {{0.625f, 0.875f}, 3},
                                                  {{0.875f, 1.0f}, 4}};
    EXPECT_EQ(snapping->ScrollRanges(), five);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(snapping->GetSlotNormalisedPosition(i), 0.25f * i);
    // An index past the last slot gives the end position 1, not 7 * 0.25 = 1.75.
    EXPECT_EQ(snapping->GetSlotNormalisedPosition(7), 1.0f);

    struct Case {
        int slots;
        float position;
        int expected;
    };
    const Case cases[] = {
        {5, 0.375f, 2},  // a shared boundary goes to the higher slot
        {5, 0.1f, 0},   {5, 0.9f, 4}, {2, 0.5f, 1}, {2, 0.49f, 0}, {1, 0.7f, 0},
        {5, 1.2f, 3},  // overscroll keeps the slot it had
    };
    for (const Case& c : cases) {
        // The five-slot cases start at slot 3, so position 1.2 has to leave 3 in place, where
        // clamping to the end would give 4. The smaller counts have no slot 3 and start at 0.
        snapping->ConfigureSlots(c.slots, c.slots > 3 ? 3 : 0);
        snapping->position = c.position;
        snapping->Recalculate();
        EXPECT_EQ(snapping->CurrentSlotIndex(), c.expected) << c.slots << " slots at " << c.position;
    }

    snapping->ConfigureSlots(2, 1);
    EXPECT_EQ(snapping->ScrollRanges(), (std::vector<std::pair<Range, int>>{{{0.0f, 0.5f}, 0}, {{0.5f, 1.0f}, 1}}));
    EXPECT_EQ(snapping->position, 1.0f) << "configuring jumps to the starting slot";
}

TEST_F(SnappingScrollTest, ScrollingPastTheLastSlotEndsOnItWhetherJumpedOrAnimated) {
    snapping->ConfigureSlots(5, 0);
    int completions = 0;
    // Without animation the position, the slot and the completion are all settled before the call
    // returns.
    snapping->ScrollToSlotIndex(7, [&] { ++completions; }, false);
    EXPECT_EQ(snapping->position, 1.0f);
    EXPECT_EQ(snapping->CurrentSlotIndex(), 4);
    EXPECT_EQ(completions, 1);

    // Back to slot 0, so the animated scroll has a distance to cover; from 1.0 it would complete
    // at once and record no tween.
    snapping->ScrollToSlotIndex(0, nullptr, false);
    snapping->ScrollToSlotIndex(7, [&] { ++completions; }, true);
    EXPECT_TRUE(snapping->Scrolling());
    EXPECT_FALSE(snapping->viewScrolls) << "the player cannot drag meanwhile";
    EXPECT_FALSE(snapping->SnappingEnabled());
    EXPECT_EQ(snapping->tweenTargets, (std::vector<float>{1.0f}));
    // Still 1 from the jump above, as the animated scroll reports only when its tween ends.
    EXPECT_EQ(completions, 1);
    snapping->FinishTween(1.0f);
    EXPECT_EQ(snapping->CurrentSlotIndex(), 4);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(snapping->Scrolling());
    EXPECT_TRUE(snapping->viewScrolls);
}

TEST_F(SnappingScrollTest, AScrollAlreadyAtItsTargetCompletesInTheSameCall) {
    snapping->ConfigureSlots(5, 2);
    // Only 0.005 from slot 2 at 0.5, which counts as arrived: no tween starts and the position is
    // put exactly on the slot.
    snapping->position = 0.505f;
    bool done = false;
    snapping->ScrollToSlotIndex(2, [&] { done = true; }, true);
    EXPECT_TRUE(done);
    EXPECT_TRUE(snapping->tweenTargets.empty());
    EXPECT_EQ(snapping->position, 0.5f);
}

TEST_F(SnappingScrollTest, ADelayedScrollLocksScrollingAtOnceAndAnimatesAfterTheDelay) {
    snapping->ConfigureSlots(3, 0);
    bool done = false;
    snapping->ScrollToSlotAfterDelay(2, [&] { done = true; });
    EXPECT_TRUE(snapping->Scrolling());
    EXPECT_FALSE(snapping->viewScrolls);
    // Four frames make 0.4 s, short of the 0.5 s delay; two more make 0.6 s and the tween has been
    // requested.
    StepFrames(4, 0.1);
    EXPECT_TRUE(snapping->tweenTargets.empty());
    StepFrames(2, 0.1);
    ASSERT_EQ(snapping->tweenTargets, (std::vector<float>{1.0f}));
    snapping->FinishTween(1.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(snapping->CurrentSlotIndex(), 2);
}

TEST_F(SnappingScrollTest, TheViewEasesOntoItsSlotOnlyWhenLetGoAndSlow) {
    snapping->ConfigureSlots(5, 1);
    snapping->position = 0.3f;

    view->SetVelocity({150, 0});  // faster than the snap limit
    StepFrames(5, 0.02);
    EXPECT_EQ(snapping->position, 0.3f);

    // Now below the limit of 100, so from here only the drag can hold the snap back.
    view->SetVelocity({50, 0});
    std::vector<bool> dragging;
    view->IsDraggingChanged.Add([&](bool now) { dragging.push_back(now); });
    engine::PointerEventData press;
    view->OnBeginDrag(press);
    ASSERT_TRUE(view->IsDragging());
    StepFrames(5, 0.02);
    EXPECT_EQ(snapping->position, 0.3f) << "no snapping while dragged";

    view->OnEndDrag(press);
    // The gap to slot 1 is 0.3 - 0.25 = 0.05, so t is 0.21 and this frame moves 0.0105, to 0.2895.
    StepFrame(0.02);
    // t = (0.05 + 1) * 10 * 0.02 of the way.
    EXPECT_NEAR(snapping->position, 0.3f - 0.05f * 0.21f, 1e-5);
    EXPECT_EQ(dragging, (std::vector<bool>{true, false}));
    // Each frame covers only part of the remaining gap, so the number of frames is left open, up
    // to 100.
    ASSERT_TRUE(StepUntil([&] { return std::fabs(snapping->position - 0.25f) <= 0.01f; }, 100, 0.02));
    const float settled = snapping->position;
    StepFrames(5, 0.02);
    EXPECT_EQ(snapping->position, settled) << "within 0.01 it stays put";

    // The view is released and slow here, so only the switched-off snapping can explain why the
    // position stays.
    snapping->SetSnappingEnabled(false);
    snapping->position = 0.3f;
    StepFrames(5, 0.02);
    EXPECT_EQ(snapping->position, 0.3f);
}

// A real horizontal view: 500 wide content in a 100 wide view.
TEST_F(SnappingScrollTest, AHorizontalViewAnimatesToTheSlotAndGivesScrollingBack) {
    auto* viewObject = engine::CreateUIObject("strip");
    viewObject->GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    auto* content = engine::CreateUIObject("content", viewObject);
    content->GetComponent<engine::RectTransform>()->SetSizeDelta({500, 100});
    // Components join an inactive object so that the content, the axis and the references between
    // them are set before activation puts them to work.
    viewObject->SetActive(false);
    auto* strip = viewObject->AddComponent<ObservableScrollRect>();
    strip->content = content->GetComponent<engine::RectTransform>();
    strip->vertical = false;
    auto* tweener = viewObject->AddComponent<TweenableScrollRectCtrl>();
    tweener->scrollRect = strip;
    auto* slots = viewObject->AddComponent<HorizontalSnappingScrollCtrl>();
    slots->scrollRect = strip;
    slots->tweenableScrollRectCtrl = tweener;
    viewObject->SetActive(true);

    slots->ConfigureSlots(5, 1);
    EXPECT_NEAR(strip->horizontalNormalizedPosition(), 0.25f, 1e-4);

    // One animation with its own ease and length, then the usual ones back.
    tweener->CacheCurrentEase();
    // Both caches have to be taken before the overrides below, or the linear ease and 0.5 s would
    // be what comes back afterwards.
    tweener->CacheCurrentDuration();
    tweener->SetEase(EaseUtils::Linear);
    tweener->SetTweenDuration(0.5f);
    tweener->ResetToCachedOnTweenComplete = true;
    bool done = false;
    slots->ScrollToSlotIndex(3, [&] { done = true; }, true);
    EXPECT_FALSE(strip->horizontal);
    // Three frames are 0.3 s of a linear 0.5 s tween, so 0.6 of the way from 0.25 to 0.75, which
    // is 0.55.
    StepFrames(3, 0.1);
    EXPECT_NEAR(strip->horizontalNormalizedPosition(), 0.25f + 0.5f * 0.6f, 1e-3);
    EXPECT_FALSE(done);
    StepFrames(3, 0.1);
    EXPECT_TRUE(done);
    EXPECT_NEAR(strip->horizontalNormalizedPosition(), 0.75f, 1e-4);
    EXPECT_EQ(slots->CurrentSlotIndex(), 3);
    EXPECT_TRUE(strip->horizontal);
    // The restore serves one tween: its flag clears itself and the length returns from 0.5 to
    // 0.25.
    EXPECT_FALSE(tweener->ResetToCachedOnTweenComplete);
    EXPECT_FLOAT_EQ(tweener->tweenDuration, 0.25f);

    // On the real view the lock is the horizontal flag itself, cleared here just as during the
    // animation.
    slots->SetScrollingEnabled(false);
    EXPECT_FALSE(strip->horizontal);
}

}  // namespace
}  // namespace lexiburst
