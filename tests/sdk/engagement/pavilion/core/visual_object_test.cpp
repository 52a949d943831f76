/*
 * Builds visual objects from groups of states and checks how they rest, fade, advance their clips
 * and switch the animator off. A test hands groups to MakeElement, calls Initialize and then steps
 * frames by hand. Results are read at three levels: the states' weights, the group's mixer, and
 * the alpha of the element's CanvasGroup. The graph writes alpha only when it is evaluated, so a
 * weight can already be new while alpha is still old. Several tests fix the reaction to bad input,
 * which is sometimes an exception and sometimes just a log entry.
 */
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animation_graph.h"
#include "engine/media/animator.h"
#include "sdk/engagement/pavilion/core/sequence.h"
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

// Sets only the duration; the other cross-fade settings keep their defaults. The id is not checked
// here, so an unknown one surfaces when the transition is added to a VisualObject.
TransitionDataCrossFade FadeTo(std::string id, float duration) {
    TransitionSettingsCrossFade settings;
    settings.duration = duration;
    return TransitionDataCrossFade(std::move(id), settings);
}

class PavilionVisualObjectTest : public lexiburst::test::EngineTest {
protected:
    engine::Animator* AnimatorOf(const Element& element) {
        return element.object->GetComponent<engine::Animator>();
    }
};

TEST_F(PavilionVisualObjectTest, InitializeRestsEveryGroupOnItsFirstState) {
    // The alphas differ so that the final value tells which state was sampled: 0.2 needs the first
    // state at full weight, while an even mix of the three would give 0.6.
    auto first = MakeGroup({MakeState("a", AlphaClip("A", 0.2f)), MakeState("b", AlphaClip("B", 0.6f)),
                            MakeState("c", AlphaClip("C", 1.0f))});
    auto second = MakeGroup({MakeState("x", nullptr), MakeState("y", nullptr)}, true);
    Element element = MakeElement("Panel", {first, second});
    EXPECT_FALSE(element.visualObject->IsInitialized());

    element.visualObject->Initialize();
    EXPECT_TRUE(element.visualObject->IsInitialized());
    EXPECT_EQ(first->states[0]->Weight(), 1.0f);
    EXPECT_EQ(first->states[1]->Weight(), 0.0f);
    EXPECT_EQ(first->states[2]->Weight(), 0.0f);
    EXPECT_EQ(second->states[0]->Weight(), 1.0f);
    EXPECT_EQ(second->states[1]->Weight(), 0.0f);
    EXPECT_FALSE(first->HasPendingTransitions());
    EXPECT_FALSE(second->HasPendingTransitions());
    EXPECT_EQ(first->mixer()->GetInputWeight(0), 1.0f);
    // The graph was evaluated once, through an animator the element was given.
    ASSERT_NE(AnimatorOf(element), nullptr);
    EXPECT_TRUE(AnimatorOf(element)->enabled());
    EXPECT_FLOAT_EQ(element.canvasGroup->alpha, 0.2f);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(PavilionVisualObjectTest, ALaterGroupOverridesAnEarlierOneOnASharedProperty) {
    // Both groups drive the same alpha. At rest the first gives 0.0 and the second 0.5, and the
    // result is 0.5, not an average of 0.25, because the last group wins.
    auto blend = MakeGroup({MakeState("dim", AlphaClip("Dim", 0.0f)), MakeState("lit", AlphaClip("Lit", 1.0f))});
    auto overlay = MakeGroup({MakeState("half", AlphaClip("Half", 0.5f))});
    Element element = MakeElement("Panel", {blend, overlay});
    element.visualObject->Initialize();
    EXPECT_FLOAT_EQ(element.canvasGroup->alpha, 0.5f);
    // A second Initialize picks up the new order. The blend group is now last, so its resting
    // state sets alpha to 0.0.
    std::swap(element.visualObject->groups[0], element.visualObject->groups[1]);
    element.visualObject->Initialize();
    EXPECT_FLOAT_EQ(element.canvasGroup->alpha, 0.0f);
}

TEST_F(PavilionVisualObjectTest, TickDoesNothingBeforeInitialize) {
    Element element = MakeElement("Panel", {MakeGroup({MakeState("a", AlphaClip("A", 0.2f))})});
    // The clip would give 0.2, so an evaluation by a tick or by Skip would show as a change.
    element.canvasGroup->alpha = 0.7f;
    StepFrames(3, 0.1);
    element.visualObject->Skip();
    EXPECT_EQ(element.canvasGroup->alpha, 0.7f);
    EXPECT_FALSE(element.visualObject->IsInitialized());
}

// One state of a 1-second clip, put at a time and ticked by 0.1 s.
struct ClipTimeCase {
    const char* name;
    PlaybackMode mode;
    bool reverse;
    // A fraction of the clip, as SetAnimationTime takes it; it equals seconds here only because
    // the clip lasts one second.
    float from;
    double to;
    // Ping-pong turns round by flipping the flag on the state itself, so the flag is a result as
    // well as an input.
    bool reverseAfter;
};
// GoogleTest finds PrintTo through argument-dependent lookup, so it must stay in the namespace of
// its type.
void PrintTo(const ClipTimeCase& c, std::ostream* os) { *os << c.name; }

class PavilionVisualObjectClipTimeTest : public PavilionVisualObjectTest,
                                          public ::testing::WithParamInterface<ClipTimeCase> {};

TEST_P(PavilionVisualObjectClipTimeTest, WrapsInsideTheClip) {
    const ClipTimeCase& c = GetParam();
    auto state = MakeState("s", AlphaClip("S", 1.0f), c.mode, c.reverse);
    auto group = MakeGroup({state});
    Element element = MakeElement("Panel", {group});
    element.visualObject->Initialize();
    group->SetAnimationTime(*state, c.from);

    StepFrame(0.1);
    EXPECT_NEAR(group->mixer()->GetInput(0)->GetTime(), c.to, 1e-6);
    EXPECT_EQ(state->reversePlayback, c.reverseAfter);
    EXPECT_TRUE(AnimatorOf(element)->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PavilionVisualObjectClipTimeTest,
    ::testing::Values(ClipTimeCase{"LoopForward", PlaybackMode::Loop, false, 0.95f, 0.05, false},
                      ClipTimeCase{"LoopReversed", PlaybackMode::Loop, true, 0.05f, 0.95, true},
                      ClipTimeCase{"PingPongForward", PlaybackMode::PingPong, false, 0.95f, 0.95, true},
                      ClipTimeCase{"PingPongReversed", PlaybackMode::PingPong, true, 0.05f, 0.05, false},
                      ClipTimeCase{"HoldForward", PlaybackMode::Hold, false, 0.5f, 0.6, false},
                      ClipTimeCase{"HoldReversed", PlaybackMode::Hold, true, 0.5f, 0.4, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PavilionVisualObjectTest, AHeldClipStopsAtItsEndAndTheAnimatorGoesOff) {
    // Frames of 0.1 s bring the clip to 0.1, 0.2 and then 0.3, which is cut to its length of 0.25.
    // That value has an exact binary form, so EXPECT_EQ can compare it.
    auto state = MakeState("s", AlphaClip("S", 1.0f, 0.25f));
    auto group = MakeGroup({state});
    Element element = MakeElement("Panel", {group});
    element.visualObject->Initialize();
    StepFrames(2, 0.1);
    EXPECT_TRUE(AnimatorOf(element)->enabled());
    StepFrame(0.1);  // reaches the end: no longer inside the clip
    EXPECT_EQ(group->mixer()->GetInput(0)->GetTime(), 0.25);
    EXPECT_FALSE(AnimatorOf(element)->enabled());
    StepFrame(0.1);
    EXPECT_EQ(group->mixer()->GetInput(0)->GetTime(), 0.25);
    EXPECT_FALSE(AnimatorOf(element)->enabled());
}

TEST_F(PavilionVisualObjectTest, ALoopingStateKeepsTheAnimatorOnEvenAtWeightZero) {
    // The idle clip is held and lasts 0.1 s, so it is over early in the 30 frames. The looping
    // clip alone keeps the animator on: what counts is whether a clip still moves, not its weight.
    auto group = MakeGroup({MakeState("idle", AlphaClip("Idle", 1.0f, 0.1f)),
                            MakeState("glow", AlphaClip("Glow", 0.5f), PlaybackMode::Loop)});
    Element element = MakeElement("Panel", {group});
    element.visualObject->Initialize();
    StepFrames(30, 0.1);
    EXPECT_EQ(group->states[1]->Weight(), 0.0f);
    EXPECT_TRUE(AnimatorOf(element)->enabled());
}

TEST_F(PavilionVisualObjectTest, AnAnimatorSwitchedOffForIdleLeavesTheElementToOthers) {
    auto group = MakeGroup({MakeState("a", AlphaClip("A", 0.2f, 0.1f))});
    Element element = MakeElement("Panel", {group});
    element.visualObject->Initialize();
    StepFrames(2, 0.1);
    ASSERT_FALSE(AnimatorOf(element)->enabled());
    // An evaluation would write 0.2 back. With the animator off, a value set by other code stays.
    element.canvasGroup->alpha = 0.9f;
    StepFrames(2, 0.1);
    EXPECT_EQ(element.canvasGroup->alpha, 0.9f);
}

struct SetWeightCase {
    const char* name;
    // Setting a weight in an unlinked group touches only the target; in a linked group the other
    // states are rescaled to share what the target leaves.
    bool unlinked;
    float before[3];
    float after[3];
};
void PrintTo(const SetWeightCase& c, std::ostream* os) { *os << c.name; }

class PavilionVisualObjectSetWeightTest : public PavilionVisualObjectTest,
                                           public ::testing::WithParamInterface<SetWeightCase> {};

TEST_P(PavilionVisualObjectSetWeightTest, SetsTheTargetToPointFour) {
    const SetWeightCase& c = GetParam();
    auto group = MakeGroup({MakeState("a", AlphaClip("A", 0.0f)), MakeState("b", AlphaClip("B", 0.5f)),
                            MakeState("c", AlphaClip("C", 1.0f))},
                           c.unlinked);
    Element element = MakeElement("Panel", {group}, false);
    element.visualObject->Initialize();
    for (int i = 0; i < 3; ++i) group->states[i]->SetWeight(c.before[i]);

    group->SetWeight(*group->states[1], 0.4f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(group->states[i]->Weight(), c.after[i], 1e-6) << "state " << i;
        // Compares the mixer only where the call had to set a weight. The starting weights were
        // written on the states directly, so an unchanged one never went through the group's
        // SetWeight.
        if (c.after[i] != c.before[i] || i == 1) {
            EXPECT_EQ(group->mixer()->GetInputWeight(i), group->states[i]->Weight()) << "mixer input " << i;
        }
    }
}

// Linked: the target takes 0.4 and leaves 0.6 for others that held 0.5 + 0.3 = 0.8, so each is
// scaled by 0.75 to 0.375 and 0.225. When the others are all at zero there is no proportion to
// scale by, so they stay at zero and the total is just 0.4.
INSTANTIATE_TEST_SUITE_P(
    Groups, PavilionVisualObjectSetWeightTest,
    ::testing::Values(SetWeightCase{"Linked", false, {0.5f, 0.2f, 0.3f}, {0.375f, 0.4f, 0.225f}},
                      SetWeightCase{"LinkedOthersAtZero", false, {0.0f, 0.7f, 0.0f}, {0.0f, 0.4f, 0.0f}},
                      SetWeightCase{"Unlinked", true, {0.5f, 0.2f, 0.3f}, {0.5f, 0.4f, 0.3f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PavilionVisualObjectTest, SetAnimationTimeKeepsToTheClip) {
    auto state = MakeState("s", AlphaClip("S", 1.0f, 2.0f));
    auto group = MakeGroup({state});
    Element element = MakeElement("Panel", {group}, false);
    element.visualObject->Initialize();
    EXPECT_EQ(group->GetAnimationLength(*state), 2.0f);

    // The argument is a fraction limited to 0 to 1: on this 2-second clip 1.5 lands at 2.0 s, -1
    // at 0 s, and 0.25 at 0.5 s, which reads back as 0.25.
    group->SetAnimationTime(*state, 1.5f);
    EXPECT_EQ(group->mixer()->GetInput(0)->GetTime(), 2.0);
    EXPECT_EQ(group->GetAnimationTime(*state), 1.0f);
    group->SetAnimationTime(*state, -1.0f);
    EXPECT_EQ(group->mixer()->GetInput(0)->GetTime(), 0.0);
    group->SetAnimationTime(*state, 0.25f);
    EXPECT_EQ(group->GetAnimationTime(*state), 0.25f);

    group->mixer()->GetInput(0)->SetTime(5.0);  // as a long frame might leave it
    // Reading does not clamp: 5 s over a 2-second clip is 2.5 passes. The relative reading drops
    // the whole passes and leaves 0.5.
    EXPECT_EQ(group->GetAnimationTime(*state), 2.5f);
    EXPECT_EQ(group->GetAnimationTimeRelative(*state), 0.5f);
}

TEST_F(PavilionVisualObjectTest, AStateOfAnotherGroupIsRefused) {
    auto group = MakeGroup({MakeState("a", nullptr)});
    State stranger;
    stranger.id = "stranger";
    EXPECT_THROW(group->SetWeight(stranger, 1.0f), std::invalid_argument);
}

TEST_F(PavilionVisualObjectTest, TryGetStateFindsStatesByIdAcrossGroups) {
    auto first = MakeGroup({MakeState("a", nullptr)});
    auto second = MakeGroup({MakeState("b", nullptr)});
    Element element = MakeElement("Panel", {first, second}, false);
    element.visualObject->Initialize();

    State* state = nullptr;
    Group* group = nullptr;
    EXPECT_TRUE(element.visualObject->TryGetState("b", state, group));
    EXPECT_EQ(state, second->states[0].get());
    EXPECT_EQ(group, second.get());
    // Both outputs still hold the previous hit, so the null checks prove that a miss clears them.
    EXPECT_FALSE(element.visualObject->TryGetState("nope", state, group));
    EXPECT_EQ(state, nullptr);
    EXPECT_EQ(group, nullptr);
    EXPECT_THROW(element.visualObject->AddTransitionCrossFade(FadeTo("nope", 0.25f), false, false),
                 std::out_of_range);
}

TEST_F(PavilionVisualObjectTest, ALegacyClipIsReportedAndStillPlays) {
    // A legacy clip is logged as an error, not thrown, and the message names both clip and
    // element. The alpha of 0.3 shows that the clip still went into the graph.
    auto legacy = AlphaClip("OldFade", 0.3f);
    legacy->legacy = true;
    Element element = MakeElement("Shop Button", {MakeGroup({MakeState("a", legacy)})});
    element.visualObject->Initialize();
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "[Pavilion] AnimationClip 'OldFade' assigned to VisualObject 'Shop Button' is marked as "
                               "Legacy. This is not supported in Pavilion. Please uncheck 'Legacy' in the "
                               "AnimationClip's debug inspector."));
    EXPECT_FLOAT_EQ(element.canvasGroup->alpha, 0.3f);
}

TEST_F(PavilionVisualObjectTest, AStateIdUsedTwiceStopsInitializeAndNamesIt) {
    auto group = MakeGroup({MakeState("on", nullptr), MakeState("off", nullptr), MakeState("on", nullptr)});
    Element element = MakeElement("Toggle", {group});
    // The message matters as well as the type, hence no EXPECT_THROW; FAIL ends the test if
    // Initialize returns normally.
    try {
        element.visualObject->Initialize();
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "State id 'on' is used twice on VisualObject 'Toggle'");
    }
    EXPECT_FALSE(group->HasPendingTransitions());  // stopped before the first fade was queued
}

TEST_F(PavilionVisualObjectTest, AGroupWithoutStatesIsReportedAndTheOthersStartAsUsual) {
    // The empty group comes first, so giving up at it would leave the valid group unstarted and
    // fail the weight check below.
    auto empty = MakeGroup({});
    auto group = MakeGroup({MakeState("a", AlphaClip("A", 0.4f)), MakeState("b", nullptr)});
    Element element = MakeElement("Popup", {empty, group});
    element.visualObject->Initialize();
    EXPECT_TRUE(
        log().Contains(LogLevel::Warning, "[Pavilion] Group 0 of VisualObject 'Popup' has no first state to start in"));
    EXPECT_EQ(group->states[0]->Weight(), 1.0f);
    EXPECT_FLOAT_EQ(element.canvasGroup->alpha, 0.4f);
    StepFrames(3, 0.1);  // an empty group ticks harmlessly
}

TEST_F(PavilionVisualObjectTest, SkipCompletesAFadeInOneStepAndForcesTheNextEvaluation) {
    auto group = MakeGroup({MakeState("a", AlphaClip("A", 0.0f)), MakeState("b", AlphaClip("B", 1.0f)),
                            MakeState("clock", nullptr)},
                           false);
    // A long looping clip tells how many 120-second steps were taken.
    auto clockClip = AlphaClip("Clock", 0.0f, 1000.0f);
    // Without curves the clip writes no alpha and only counts time.
    clockClip->curves.clear();
    group->states[2]->animationClip = clockClip;
    group->states[2]->playbackMode = PlaybackMode::Loop;
    Element element = MakeElement("Panel", {group});
    element.visualObject->Initialize();
    ASSERT_EQ(element.canvasGroup->alpha, 0.0f);

    element.visualObject->AddTransitionCrossFade(FadeTo("b", 0.25f), false, true);
    // One step of 120 s covers the 0.25 s fade, and the clock reads 120. A second step would make
    // it 240, still far from the 1000 s at which it loops.
    element.visualObject->Skip();
    EXPECT_FALSE(group->HasPendingTransitions());
    EXPECT_EQ(group->states[1]->Weight(), 1.0f);
    EXPECT_EQ(group->mixer()->GetInput(2)->GetTime(), 120.0);
    // Skip leaves this flag set so that the next frame evaluates the graph and the new weights
    // reach alpha; that frame then clears it.
    EXPECT_TRUE(element.visualObject->ForceAnimatorUpdate());
    EXPECT_EQ(element.canvasGroup->alpha, 0.0f);  // Skip itself evaluates nothing

    StepFrame(0.1);
    EXPECT_EQ(element.canvasGroup->alpha, 1.0f);
    EXPECT_FALSE(element.visualObject->ForceAnimatorUpdate());
}

TEST_F(PavilionVisualObjectTest, SkipOfASequenceThatReplaysItselfStopsAtItsBound) {
    auto group = MakeGroup({MakeState("a", nullptr)});
    Element element = MakeElement("Spinner", {group});
    element.visualObject->Initialize();
    Sequence sequence;
    TransitionSettingsWait wait;
    wait.duration = 200.0f;  // longer than one step of Skip
    sequence.transitionData.push_back(std::make_shared<TransitionDataWait>("a", wait));
    int completions = 0;
    // Playing again from its own Complete keeps the queue from ever running empty, so only the
    // step limit ends Skip.
    sequence.Complete.Add([&] {
        ++completions;
        sequence.Play(*element.visualObject);
    });
    sequence.Play(*element.visualObject);

    // The first step covers 120 of the 200 s and the second goes past the end, so steps 2 to 1000
    // bring one completion each. The wait started last is still queued afterwards.
    element.visualObject->Skip();
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[Pavilion] Skip stopped after 1000 steps on Spinner"));
    // Each step after the first finishes one wait and starts the next.
    EXPECT_EQ(completions, 999);
    EXPECT_TRUE(group->HasPendingTransitions());
}

TEST_F(PavilionVisualObjectTest, GetAnimationClipsListsEachClipOnce) {
    auto shared = AlphaClip("Shared", 1.0f);
    auto other = AlphaClip("Other", 0.0f);
    Element element = MakeElement("Panel", {MakeGroup({MakeState("a", shared), MakeState("b", nullptr)}),
                                            MakeGroup({MakeState("c", other), MakeState("d", shared)})},
                                  false);
    // The list already holds `other`: the call adds to what it is given and passes over clips that
    // are present. `shared` has two users but appears once, and the state without a clip adds no
    // null entry.
    std::vector<std::shared_ptr<engine::AnimationClip>> clips{other};
    element.visualObject->GetAnimationClips(clips);
    EXPECT_EQ(clips, (std::vector<std::shared_ptr<engine::AnimationClip>>{other, shared}));
}

TEST_F(PavilionVisualObjectTest, DestroyingTheElementDestroysTheGraph) {
    auto group = MakeGroup({MakeState("a", AlphaClip("A", 0.5f))});
    Element element = MakeElement("Panel", {group});
    element.visualObject->Initialize();
    // The graph is gone as soon as Destroy returns, before another frame; the frames stepped
    // afterwards check that ticking goes on without it.
    engine::Destroy(element.object);
    EXPECT_FALSE(element.visualObject->IsInitialized());
    StepFrames(2, 0.1);
}

}  // namespace
}  // namespace bfn::pavilion
