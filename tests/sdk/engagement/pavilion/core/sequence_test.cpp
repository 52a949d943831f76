/*
 * Runs sequences of fades, waits and events against an element with two state groups and checks
 * what is queued, when it runs and which events are raised. Play puts each step on the queue of
 * the group that owns the step's state, and the start and complete callbacks go on the queue of
 * the last step's group. Nothing moves until a frame is stepped, so the tests queue first and then
 * advance time in ticks of 0.1 seconds. PlaySequentially uses the same steps but holds a step back
 * until the one before it is done.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/core/transition_wait.h"
#include "sdk/engagement/pavilion/core/visual_object.h"
#include "tests/support/engine_test.h"
#include "tests/support/pavilion_test_kit.h"

namespace bfn::pavilion {
namespace {

using lexiburst::test::pavilion::AlphaClip;
using lexiburst::test::pavilion::Element;
using lexiburst::test::pavilion::MakeElement;
using lexiburst::test::pavilion::MakeGroup;
using lexiburst::test::pavilion::MakeState;

// At the default 0.25 seconds a fade from zero takes three ticks of 0.1: weight 0.4, then 0.8,
// then 1.
std::shared_ptr<TransitionData> Fade(std::string id, float duration = 0.25f) {
    TransitionSettingsCrossFade settings;
    settings.duration = duration;
    return std::make_shared<TransitionDataCrossFade>(std::move(id), settings);
}

std::shared_ptr<TransitionData> Wait(std::string id, float duration) {
    TransitionSettingsWait settings;
    settings.duration = duration;
    return std::make_shared<TransitionDataWait>(std::move(id), settings);
}

// Two linked groups: "x" (resting on x1) and "y" (resting on y1).
class PavilionSequenceTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        x = MakeGroup({MakeState("x1", AlphaClip("X1", 0.0f)), MakeState("x2", AlphaClip("X2", 1.0f))});
        // The y states have no clip, so tests on this group can look at weights and queues alone.
        y = MakeGroup({MakeState("y1", nullptr), MakeState("y2", nullptr)});
        element = MakeElement("Button", {x, y});
        element.visualObject->Initialize();
        // The listeners write to events, so the order of its entries is the order in which
        // callbacks ran.
        sequence.Start.Add([this] { events.push_back("Start"); });
        sequence.Complete.Add([this] { events.push_back("Complete"); });
    }

    VisualObject& visual() { return *element.visualObject; }

    std::shared_ptr<Group> x, y;
    Element element;
    Sequence sequence;
    std::vector<std::string> events;
};

TEST_F(PavilionSequenceTest, PlayingAnEmptySequenceDoesNothing) {
    sequence.Play(visual());
    sequence.PlaySequentially(visual());
    StepFrame(0.1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_FALSE(x->HasPendingTransitions());
    EXPECT_FALSE(y->HasPendingTransitions());
}

TEST_F(PavilionSequenceTest, StartAndCompleteFrameTheSteps) {
    sequence.transitionData = {Fade("x2")};
    sequence.Play(visual());
    EXPECT_FALSE(sequence.IsPlaying());  // nothing runs until the next tick
    StepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Start"}));
    EXPECT_TRUE(sequence.IsPlaying());
    // The third tick finishes the fade, and the complete callback behind it runs in that same
    // frame.
    StepFrames(2, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Complete"}));
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(x->states[1]->Weight(), 1.0f);
}

TEST_F(PavilionSequenceTest, WithoutEventsIsPlayingStillFollowsTheRun) {
    sequence.transitionData = {Fade("x2")};
    // The arguments after the visual object are instant, interrupt and whether to raise the
    // events. Turning events off silences the listeners but must not stop IsPlaying from being
    // kept up to date.
    sequence.Play(visual(), false, true, false);
    StepFrame(0.1);
    EXPECT_TRUE(sequence.IsPlaying());
    StepFrames(2, 0.1);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_TRUE(events.empty());
}

TEST_F(PavilionSequenceTest, AnInstantPlayJumpsTheFadesButKeepsTheWaits) {
    sequence.transitionData = {Fade("x2"), Wait("x2", 1.0f)};
    sequence.Play(visual(), true);
    StepFrame(0.1);
    EXPECT_EQ(x->states[1]->Weight(), 1.0f);
    // The jumped fade uses up no time, so the wait already counts the first tick. After nine ticks
    // it stands at 0.9 of its 1 second, and the tenth ends it.
    StepFrames(8, 0.1);
    EXPECT_TRUE(sequence.IsPlaying());
    StepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Complete"}));
}

TEST_F(PavilionSequenceTest, StepsOnOtherGroupsRunAlongsideAndCompleteFollowsTheLastStepsGroup) {
    // The last step is on y, so Complete waits for the 0.25 second fade there and not for the
    // longer wait on x.
    sequence.transitionData = {Wait("x1", 1.0f), Fade("y2")};
    sequence.Play(visual());
    StepFrames(3, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Complete"}));
    EXPECT_TRUE(x->HasPendingTransitions());  // the wait on the other group goes on
}

TEST_F(PavilionSequenceTest, ASecondInterruptingPlayDropsTheFirstRunOnTheLastStepsGroupOnly) {
    sequence.transitionData = {Fade("x2"), Fade("y2")};
    sequence.Play(visual());
    // The interrupt clears y, the last step's group, together with the first run's callbacks. The
    // first fade on x stays, which is why x holds two entries but the events appear once.
    sequence.Play(visual());
    EXPECT_EQ(x->sequencer()->Count(), 2);  // both runs' fades
    EXPECT_EQ(y->sequencer()->Count(), 3);  // the second run's start, fade and complete
    StepFrames(6, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Complete"}));
    EXPECT_FALSE(x->HasPendingTransitions());
}

TEST_F(PavilionSequenceTest, APlayWithoutInterruptQueuesBehindTheRunningOne) {
    sequence.transitionData = {Fade("x2")};
    sequence.Play(visual());
    sequence.Play(visual(), false, false);
    // Three ticks are enough for both runs: the second fade finds x2 already at full weight and
    // completes in its first pass.
    StepFrames(3, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Complete", "Start", "Complete"}));
}

TEST_F(PavilionSequenceTest, PlayingSequentiallyWaitsForEachStepsGroup) {
    sequence.transitionData = {Fade("x2"), Fade("y2")};
    sequence.PlaySequentially(visual());
    StepFrames(2, 0.1);
    EXPECT_NEAR(x->states[1]->Weight(), 0.8f, 1e-6);
    EXPECT_EQ(y->states[1]->Weight(), 0.0f);  // the fade on y waits for x's
    StepFrame(0.1);
    EXPECT_EQ(x->states[1]->Weight(), 1.0f);
    StepFrames(3, 0.1);
    EXPECT_EQ(y->states[1]->Weight(), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Complete"}));

    // Played at once, the same steps run side by side.
    events.clear();
    // The targets are now x1 and y1, because x2 and y2 are at full weight and fades to them would
    // have nothing left to do.
    sequence.transitionData = {Fade("x1"), Fade("y1")};
    sequence.Play(visual());
    StepFrame(0.1);
    EXPECT_GT(y->states[0]->Weight(), 0.0f);
}

TEST_F(PavilionSequenceTest, PlayingSequentiallyWaitsForWhatTheGroupHadQueuedBefore) {
    // This wait is not part of the sequence. The false for interrupt below keeps it in the queue,
    // so the fade to x2 has to stand behind it until the fifth tick.
    x->SetTransition(std::make_shared<TransitionWait>(0.5f), false);
    sequence.transitionData = {Fade("y2", 0.0f), Fade("x2", 0.0f)};
    sequence.PlaySequentially(visual(), false, false);
    StepFrame(0.1);
    EXPECT_EQ(y->states[1]->Weight(), 1.0f);
    EXPECT_EQ(x->states[1]->Weight(), 0.0f);  // behind the wait
    StepFrames(4, 0.1);
    EXPECT_EQ(x->states[1]->Weight(), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Complete"}));
}

TEST_F(PavilionSequenceTest, AStepWithASettingsAssetUsesTheAssetsSettings) {
    auto withAsset = std::make_shared<TransitionDataCrossFade>("x2", TransitionSettingsCrossFade{});
    withAsset->settings.duration = 10.0f;
    withAsset->settingsAsset = std::make_shared<TransitionSettingsAssetCrossFade>();
    // The asset's zero must win over the step's own 10 seconds. The step without an asset keeps
    // its 0.25, so one tick takes it to 0.1 / 0.25 = 0.4.
    withAsset->settingsAsset->settings.duration = 0.0f;
    sequence.transitionData = {withAsset, Fade("y2", 0.25f)};
    sequence.Play(visual());
    StepFrame(0.1);
    EXPECT_EQ(x->states[1]->Weight(), 1.0f);
    EXPECT_NEAR(y->states[1]->Weight(), 0.4f, 1e-6);
}

TEST_F(PavilionSequenceTest, AStepNamingNoStateFailsAtQueueTimeAfterTheStepsBeforeIt) {
    sequence.transitionData = {Fade("x2"), Fade("missing"), Fade("y2")};
    // The message is compared as well as the type, so the exception is caught by hand.
    try {
        sequence.Play(visual());
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "No state 'missing' on VisualObject 'Button'");
    }
    // States are looked up while the steps are being queued. The throw leaves the start callback
    // and the first fade in place, and neither the third step nor the complete callback is added.
    EXPECT_EQ(x->sequencer()->Count(), 1);
    EXPECT_EQ(y->sequencer()->Count(), 1);  // the start callback
    StepFrames(3, 0.1);
    EXPECT_EQ(x->states[1]->Weight(), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Start"}));
}

TEST_F(PavilionSequenceTest, EventStepsRaiseTheirEventsInStepOrder) {
    auto ping = std::make_shared<TransitionDataEvent>();
    // The id decides the queue: naming x1 puts the event on x, behind the fade to x2.
    ping->id = "x1";
    ping->Event().Add([this] { events.push_back("ping"); });
    // A null step is passed over, and the last real step still decides where Complete goes.
    sequence.transitionData = {Fade("x2"), ping, nullptr};
    sequence.Play(visual());
    StepFrames(2, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Start"}));
    StepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "ping", "Complete"}));

    events.clear();
    sequence.PlaySequentially(visual());
    StepFrames(3, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "ping", "Complete"}));
}

TEST_F(PavilionSequenceTest, SkipCompletesTheRunAtOnce) {
    sequence.transitionData = {Fade("x2"), Wait("y1", 3.0f)};
    sequence.Play(visual());
    // No frame has been stepped yet, so Skip itself has to run the start callback, the fade, the 3
    // second wait and the complete callback.
    sequence.Skip(visual());
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Complete"}));
    EXPECT_EQ(x->states[1]->Weight(), 1.0f);
    sequence.Validate(visual());
}

TEST_F(PavilionSequenceTest, ACopyHasStepsOfItsOwnAndNoListeners) {
    auto ping = std::make_shared<TransitionDataEvent>();
    ping->id = "x1";
    sequence.transitionData = {Fade("x2"), ping};
    Sequence copy = sequence;
    ASSERT_EQ(copy.transitionData.size(), 2u);
    // The pointers differ while the ids agree: steps are cloned, not shared, so changing a step of
    // the copy leaves the source alone.
    EXPECT_NE(copy.transitionData[0], sequence.transitionData[0]);
    EXPECT_EQ(copy.transitionData[1]->Id(), "x1");
    copy.Play(visual());
    StepFrames(3, 0.1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(copy.IsPlaying());
}

TEST_F(PavilionSequenceTest, CallbacksOfASequenceThatIsGoneDoNothing) {
    auto gone = std::make_unique<Sequence>();
    gone->transitionData = {Fade("x2")};
    gone->PlaySequentially(visual());
    // The sequence goes while its callbacks are still queued, so they have to cope with its
    // absence when the frames below run them.
    gone.reset();
    StepFrames(4, 0.1);
    EXPECT_EQ(x->states[1]->Weight(), 1.0f);  // the steps queued before still ran
    EXPECT_FALSE(x->HasPendingTransitions());
}

}  // namespace
}  // namespace bfn::pavilion
