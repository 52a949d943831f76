/*
 * Exercises the switch of the failed panel between its revive look and its failed look. The failed
 * look can be set at once or animated, and both ways have to end in the same state, which
 * ExpectFailed checks. They differ in the closing sequence: setting the look at once leaves that
 * sequence pending until the object is next enabled, while the animated way leaves nothing
 * pending.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "round/level_end/level_failed_display_animator_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class LevelFailedDisplayAnimatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = engine::CreateUIObject("Failed");
        animator = object->AddComponent<LevelFailedDisplayAnimatorCtrl>();
        spacer = engine::CreateUIObject("Spacer", object)->GetComponent<engine::RectTransform>();
        footer = engine::CreateUIObject("Footer", object)->GetComponent<engine::RectTransform>();
        missions = engine::CreateUIObject("Missions", object)->AddComponent<engine::CanvasGroup>();
        failedLook = engine::SceneObject::Create("FailedLook", object);
        reviveLook = engine::SceneObject::Create("ReviveLook", object);
        animator->spacerObject = spacer;
        animator->footerObject = footer;
        animator->missionDisplay = missions;
        animator->failedObjectsToEnable.emplace_back(failedLook);
        animator->failedObjectsToDisable.emplace_back(reviveLook);
        // These figures give the expected end sizes: the spacer grows from 0 to 120 and the footer
        // from 200 to 200 + 120 = 320.
        animator->footerDefaultSize = 200.0f;
        animator->resizeAdditive = 120.0f;
        animator->resizeDuration = 0.5f;
        animator->missionDisplayFadeDuration = 0.25f;
        // The fade starts 0.1 s in and takes 0.25 s, so it is over at 0.35 s, before the resize
        // ends at 0.5 s.
        animator->missionDisplayFadeDurationDelay = 0.1f;
        noRevive = engine::SceneObject::Create("NoRevive", object)->AddComponent<SequencerCtrl>();
        animator->sequencerNoRevive = noRevive;
        // Completions are counted and not starts, so the tests step a few frames before reading
        // the number.
        noRevive->onSequenceComplete.Add([this] { ++noRevivePlayed; });
    }

    void ExpectRevive() const {
        EXPECT_FLOAT_EQ(spacer->sizeDelta().y, 0.0f);
        EXPECT_FLOAT_EQ(footer->sizeDelta().y, 200.0f);
        EXPECT_FLOAT_EQ(missions->alpha, 0.0f);
        EXPECT_FALSE(failedLook->activeSelf());
        EXPECT_TRUE(reviveLook->activeSelf());
    }
    // The sizes and the alpha may be the last step of an animation, so they are compared with a
    // tolerance, unlike the values a reset writes outright.
    void ExpectFailed() const {
        EXPECT_NEAR(spacer->sizeDelta().y, 120.0f, 1e-3f);
        EXPECT_NEAR(footer->sizeDelta().y, 320.0f, 1e-3f);
        EXPECT_NEAR(missions->alpha, 1.0f, 1e-3f);
        EXPECT_TRUE(failedLook->activeSelf());
        EXPECT_FALSE(reviveLook->activeSelf());
    }

    engine::SceneObject* object = nullptr;
    LevelFailedDisplayAnimatorCtrl* animator = nullptr;
    engine::RectTransform* spacer = nullptr;
    engine::RectTransform* footer = nullptr;
    engine::CanvasGroup* missions = nullptr;
    engine::SceneObject* failedLook = nullptr;
    engine::SceneObject* reviveLook = nullptr;
    SequencerCtrl* noRevive = nullptr;
    int noRevivePlayed = 0;
};

TEST_F(LevelFailedDisplayAnimatorTest, ResetShowsTheReviveLook) {
    animator->SetDisplayToLevelFailed();
    animator->ResetDisplay();
    ExpectRevive();
}

TEST_F(LevelFailedDisplayAnimatorTest, TheFailedLookAtOncePlaysItsSequenceWhenNextEnabled) {
    animator->SetDisplayToLevelFailed();
    ExpectFailed();
    EXPECT_TRUE(animator->pendingNoReviveSequence);
    // Switching the object off and on is what makes the animator play the pending sequence. The
    // flag is cleared by that, so the second round of the same switching leaves the count at 1.
    object->SetActive(false);
    object->SetActive(true);
    StepFrames(5);
    EXPECT_EQ(noRevivePlayed, 1);
    EXPECT_FALSE(animator->pendingNoReviveSequence);
    object->SetActive(false);
    object->SetActive(true);
    StepFrames(5);
    EXPECT_EQ(noRevivePlayed, 1);
}

TEST_F(LevelFailedDisplayAnimatorTest, TheAnimatedFailedLookGrowsAndFadesInThenEnds) {
    animator->ResetDisplay();
    bool ended = false;
    // The animator and the flag are passed as parameters because a coroutine copies its parameters
    // into its own frame, while captures stay in the lambda object and could be gone when the
    // routine resumes.
    auto run = [](LevelFailedDisplayAnimatorCtrl* a, bool* done) -> engine::Routine {
        co_await a->AnimateToLevelFailed();
        *done = true;
    };
    animator->StartRoutine(run(animator, &ended));
    // No frame has been stepped yet, so the exchange of the two looks has to happen as soon as the
    // routine starts, ahead of the growth and the fade.
    EXPECT_TRUE(failedLook->activeSelf());
    EXPECT_FALSE(reviveLook->activeSelf());
    StepFrames(6);  // 0.1 s: growing, the missions not yet fading
    EXPECT_GT(spacer->sizeDelta().y, 0.0f);
    EXPECT_LT(spacer->sizeDelta().y, 120.0f);
    EXPECT_FLOAT_EQ(missions->alpha, 0.0f);
    EXPECT_FALSE(ended);
    // The limit of 120 frames is 2 seconds, four times the 0.5 s the resize takes.
    EXPECT_TRUE(StepUntil([&ended] { return ended; }, 120));
    ExpectFailed();
    EXPECT_FALSE(animator->pendingNoReviveSequence);
}

}  // namespace
}  // namespace lexiburst
