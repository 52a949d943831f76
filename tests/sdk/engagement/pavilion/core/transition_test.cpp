/*
 * Drives single transitions through a group's queue and checks weights, clip times and queue
 * contents tick by tick. SetTransition appends a transition, or drops the queue first when told to
 * interrupt, and a tick then works from the head of the queue. A transition that completes lets
 * the next one start in the same frame, up to a limit per pass, so zero-length steps cost no
 * frame. Many tests queue a named callback behind the transition under test and use the moment it
 * runs as proof of completion.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animation_graph.h"
#include "engine/core/time.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/core/transition_cross_fade.h"
#include "sdk/engagement/pavilion/core/transition_one_shot.h"
#include "sdk/engagement/pavilion/core/transition_wait.h"
#include "sdk/engagement/pavilion/core/visual_object.h"
#include "tests/support/engine_test.h"
#include "tests/support/pavilion_test_kit.h"

namespace bfn::pavilion {
namespace {

using engine::LogLevel;
using lexiburst::test::pavilion::AlphaClip;
using lexiburst::test::pavilion::Element;
using lexiburst::test::pavilion::MakeElement;
using lexiburst::test::pavilion::MakeGroup;
using lexiburst::test::pavilion::MakeState;

// A linked group of "a" (resting), "b" and a one-second clip "clip", on an
// element ticked every frame.
class PavilionTransitionTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The order matters: the accessors below use these positions, and the clip tests read the
        // mixer input with the same index, 2 for "clip".
        group = MakeGroup({MakeState("a", AlphaClip("A", 0.0f)), MakeState("b", AlphaClip("B", 1.0f)),
                           MakeState("clip", AlphaClip("Clip", 0.5f, 1.0f))});
        element = MakeElement("Panel", {group});
        element.visualObject->Initialize();
    }

    State& a() { return *group->states[0]; }
    State& b() { return *group->states[1]; }
    State& clip() { return *group->states[2]; }
    VisualObject& visual() { return *element.visualObject; }

    void FadeToB(float duration, EaseType ease = EaseType::Linear) {
        // The first false leaves the clip's time alone instead of restarting it; the second queues
        // behind what is there instead of interrupting.
        group->SetTransition(std::make_shared<TransitionCrossFade>(*group, b(), duration, ease, false), false);
    }
    // Queues a callback that notes its name.
    void Note(const std::string& name, bool interrupt = false) {
        // The name is captured by value because the callback runs on a later tick, when the
        // caller's string may be gone.
        group->SetTransition(std::make_shared<TransitionCallback>([this, name] { notes.push_back(name); }), interrupt);
    }

    std::shared_ptr<Group> group;
    Element element;
    std::vector<std::string> notes;
};

TEST_F(PavilionTransitionTest, AQuarterSecondFadeFromZeroTakesThreeTenthSecondTicks) {
    FadeToB(0.25f);
    StepFrame(0.1);
    EXPECT_NEAR(b().Weight(), 0.4f, 1e-6);
    EXPECT_NEAR(a().Weight(), 0.6f, 1e-6);  // the linked group fades the rest out
    StepFrame(0.1);
    EXPECT_NEAR(b().Weight(), 0.8f, 1e-6);
    EXPECT_TRUE(group->HasPendingTransitions());
    // Elapsed time is now 0.3, past the 0.25 duration. The weight lands on exactly 1 rather than
    // 0.3 / 0.25 = 1.2.
    StepFrame(0.1);
    EXPECT_EQ(b().Weight(), 1.0f);
    EXPECT_NEAR(a().Weight(), 0.0f, 1e-6);
    EXPECT_FALSE(group->HasPendingTransitions());
    EXPECT_FLOAT_EQ(element.canvasGroup->alpha, 1.0f);
}

TEST_F(PavilionTransitionTest, AFadeFromHalfWayTakesHalfItsDuration) {
    group->SetWeight(b(), 0.5f);
    auto fade = std::make_shared<TransitionCrossFade>(*group, b(), 1.0f, EaseType::Linear, false);
    group->SetTransition(fade, false);
    StepFrame(0.1);
    // The fade rewrites its own duration once it runs: half the weight is left to cover, so 1
    // second becomes 0.5.
    EXPECT_EQ(fade->duration, 0.5f);
    // The ease input starts at the old weight: 0.5 + 0.1 / 0.5 = 0.7, then 0.9, then 1.1, which
    // clamps. Full weight is thus reached at the third tick, but the fade holds its queue until
    // 0.5 seconds have passed at the fifth.
    EXPECT_NEAR(b().Weight(), 0.7f, 1e-6);
    StepFrame(0.1);
    EXPECT_NEAR(b().Weight(), 0.9f, 1e-6);
    StepFrames(2, 0.1);
    EXPECT_EQ(b().Weight(), 1.0f);  // the ease input is past 1 and clamps
    EXPECT_TRUE(group->HasPendingTransitions());
    StepFrame(0.1);
    EXPECT_FALSE(group->HasPendingTransitions());
}

TEST_F(PavilionTransitionTest, AFadeToAStateAlreadyInFullCompletesInItsFirstPass) {
    group->SetTransition(std::make_shared<TransitionCrossFade>(*group, a(), 0.25f, EaseType::Linear, false), false);
    Note("after");
    // A tick of zero seconds shows that completion here depends on the weight being full already,
    // not on time passing.
    element.visualObject->Tick(0.0f);
    EXPECT_EQ(a().Weight(), 1.0f);
    EXPECT_FALSE(group->HasPendingTransitions());
    EXPECT_EQ(notes, (std::vector<std::string>{"after"}));
}

TEST_F(PavilionTransitionTest, ACurveFadeTakesItsWeightFromTheCurve) {
    group->SetTransition(std::make_shared<TransitionCrossFade>(
                             *group, b(), 0.25f, engine::AnimationCurve::Constant(0.0f, 1.0f, 0.3f), false),
                         false);
    StepFrame(0.1);
    EXPECT_NEAR(b().Weight(), 0.3f, 1e-6);
    StepFrames(2, 0.1);
    // The curve is 0.3 throughout, so the final 1 comes from the fade setting full weight at its
    // end, not from the curve.
    EXPECT_EQ(b().Weight(), 1.0f);
    EXPECT_FALSE(group->HasPendingTransitions());
}

TEST_F(PavilionTransitionTest, RestartingAFadeStartsItsClipOver) {
    // Moves the clip off zero first, so that the restart can be seen.
    group->SetAnimationTime(clip(), 0.5f);
    group->SetTransition(std::make_shared<TransitionCrossFade>(*group, clip(), 0.25f, EaseType::Linear, true), false);
    StepFrame(0.1);
    // Clip times move before the queue runs: the restart comes after this frame's step.
    EXPECT_EQ(group->mixer()->GetInput(2)->GetTime(), 0.0);
    StepFrame(0.1);
    EXPECT_NEAR(group->mixer()->GetInput(2)->GetTime(), 0.1, 1e-6);
}

TEST_F(PavilionTransitionTest, AOneShotShowsItsStateAndCompletesAtItsExitTime) {
    auto shot = std::make_shared<TransitionOneShot>(*group, clip(), 1.5f);
    // Exit time is a share of the clip and is capped at 1. The duration is that share of the 1
    // second clip, so 1.5 gives 1 second.
    EXPECT_EQ(shot->exitTime, 1.0f);
    EXPECT_EQ(shot->duration, 1.0f);
    auto early = std::make_shared<TransitionOneShot>(*group, clip(), 0.35f);
    group->SetTransition(early, false);
    StepFrame(0.1);
    EXPECT_EQ(clip().Weight(), 1.0f);
    EXPECT_EQ(a().Weight(), 0.0f);
    StepFrames(2, 0.1);
    EXPECT_TRUE(group->HasPendingTransitions());
    // 0.35 lies between the third tick at 0.3 and the fourth at 0.4, so the fourth completes the
    // shot.
    StepFrame(0.1);
    EXPECT_FALSE(group->HasPendingTransitions());
    // The clip is left at the exit time itself, not at the 0.4 seconds that have passed.
    EXPECT_NEAR(group->GetAnimationTime(clip()), 0.35f, 1e-6);
}

TEST_F(PavilionTransitionTest, ZeroLengthStepsCompleteInTheFrameTheyStart) {
    group->SetTransition(std::make_shared<TransitionOneShot>(*group, clip(), 0.0f), false);
    group->SetTransition(std::make_shared<TransitionWait>(0.0f), false);
    Note("done");
    StepFrame(0.1);
    EXPECT_EQ(notes, (std::vector<std::string>{"done"}));
    EXPECT_EQ(group->mixer()->GetInput(2)->GetTime(), 0.0);
    EXPECT_FALSE(group->HasPendingTransitions());
}

TEST_F(PavilionTransitionTest, AWaitHoldsItsQueue) {
    group->SetTransition(std::make_shared<TransitionWait>(0.3f), false);
    Note("after wait");
    StepFrames(2, 0.1);
    EXPECT_TRUE(notes.empty());
    // The third tick brings the wait to 0.3, and the callback runs in that same frame.
    StepFrame(0.1);
    EXPECT_EQ(notes, (std::vector<std::string>{"after wait"}));
}

TEST_F(PavilionTransitionTest, ProgressGoesFromNotStartedThroughInProgressToComplete) {
    auto wait = std::make_shared<TransitionWait>(0.15f);
    EXPECT_EQ(wait->CurrentProgress(), Transition::Progress::NotStarted);
    group->SetTransition(wait, false);
    StepFrame(0.1);
    EXPECT_EQ(wait->CurrentProgress(), Transition::Progress::InProgress);
    StepFrame(0.1);
    EXPECT_EQ(wait->CurrentProgress(), Transition::Progress::Complete);
    // A completed transition has also left the queue, not merely changed its progress.
    EXPECT_EQ(group->sequencer()->Count(), 0);
}

TEST_F(PavilionTransitionTest, InterruptDropsWhatWasQueued) {
    group->SetTransition(std::make_shared<TransitionWait>(5.0f), false);
    Note("dropped");
    Note("kept", true);
    // Checked before a frame is stepped: the interrupt empties the queue when it is called, not at
    // the next tick.
    EXPECT_EQ(group->sequencer()->Count(), 1);
    StepFrame(0.1);
    EXPECT_EQ(notes, (std::vector<std::string>{"kept"}));
}

TEST_F(PavilionTransitionTest, ACallbackThatRequeuesItsOwnQueueKeepsTheNewHead) {
    // The callback replaces the queue it is being run from. Afterwards the sequencer must not
    // remove the new head in place of the finished callback, or "first new" would be lost; "old"
    // goes with the interrupt.
    group->SetTransition(std::make_shared<TransitionCallback>([this] {
                             notes.push_back("switch");
                             Note("first new", true);
                             Note("second new");
                         }),
                         false);
    Note("old");
    StepFrame(0.1);
    EXPECT_EQ(notes, (std::vector<std::string>{"switch", "first new", "second new"}));
    EXPECT_FALSE(group->HasPendingTransitions());
}

TEST_F(PavilionTransitionTest, ACallbackThatThrowsDoesNotHoldUpItsQueue) {
    group->SetTransition(std::make_shared<TransitionCallback>([] { throw std::runtime_error("listener failed"); }),
                         false);
    Note("next");
    // The exception leaves Tick, yet the failed callback must not stay at the head, or the second
    // tick would throw again and "next" would never run.
    EXPECT_THROW(visual().Tick(0.1f), std::runtime_error);
    visual().Tick(0.1f);
    EXPECT_EQ(notes, (std::vector<std::string>{"next"}));
}

TEST_F(PavilionTransitionTest, AQueueThatRefillsItselfLetsTheFrameEnd) {
    // Declared before it is assigned so that the lambda can refer to it and queue a fresh copy of
    // itself on every run.
    std::function<void()> again;
    int runs = 0;
    again = [&] {
        ++runs;
        group->SetTransition(std::make_shared<TransitionCallback>(again), false);
    };
    group->SetTransition(std::make_shared<TransitionCallback>(again), false);
    StepFrame(0.1);
    // Without the limit this frame would not end, as each callback adds the next one. The rest
    // carries over, so the second frame runs another full batch.
    EXPECT_EQ(runs, Sequencer::kMaxTransitionsPerPass);
    StepFrame(0.1);
    EXPECT_EQ(runs, 2 * Sequencer::kMaxTransitionsPerPass);
    // Two frames hit the limit, but the warning is logged once.
    EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "[Pavilion] A transition queue on Panel completed 1000 transitions in one frame; the "
                               "rest runs on the next frames"));
    // The waiting callback refers to locals of this test, while the group belongs to the fixture
    // and outlives them, so the queue is emptied before they go.
    group->sequencer()->Clear();
}

TEST_F(PavilionTransitionTest, ATimeScaleOfZeroFreezesTheFade) {
    FadeToB(0.25f);
    // The scale is global. At zero the frames still run but add no time to the fade, so after the
    // reset it needs its usual three ticks.
    engine::Time::timeScale = 0.0f;
    StepFrames(5, 0.1);
    EXPECT_EQ(b().Weight(), 0.0f);
    EXPECT_TRUE(group->HasPendingTransitions());
    engine::Time::timeScale = 1.0f;
    StepFrames(3, 0.1);
    EXPECT_EQ(b().Weight(), 1.0f);
}

TEST_F(PavilionTransitionTest, StepDataTakesASharedAssetOverItsOwnSettings) {
    TransitionDataCrossFade inline_("b", {});
    EXPECT_EQ(inline_.Settings().duration, 0.25f);
    EXPECT_EQ(inline_.Settings().easeType, EaseType::Linear);
    EXPECT_EQ(inline_.Settings().mode, TransitionSettingsCrossFade::Mode::Ease);
    EXPECT_FALSE(inline_.Settings().restartAnimation);
    EXPECT_EQ(inline_.Settings().animationCurve.Evaluate(0.5f), 0.5f);
    auto asset = std::make_shared<TransitionSettingsAssetCrossFade>();
    asset->settings.duration = 2.0f;
    // The asset is assigned after construction and still takes effect, so Settings has to choose
    // between asset and own settings when it is called.
    inline_.settingsAsset = asset;
    EXPECT_EQ(inline_.Settings().duration, 2.0f);
    EXPECT_EQ(TransitionDataOneShot().Settings().exitTime, 1.0f);
    EXPECT_EQ(TransitionDataWait().Settings().duration, 0.0f);
    TransitionDataWait wait("a", {});
    wait.settingsAsset = std::make_shared<TransitionSettingsAssetWait>();
    wait.settingsAsset->settings.duration = 3.0f;
    EXPECT_EQ(wait.Settings().duration, 3.0f);
}

}  // namespace
}  // namespace bfn::pavilion
