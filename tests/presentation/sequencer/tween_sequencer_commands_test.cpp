/*
 * Runs the move, scale, pulse and fade commands against real UI objects and checks the values they
 * leave at each stage. Each test fills in a command asset, passes it with a target to Make, and
 * then drives the resulting command through Execute and stepped frames. Values meant for
 * initialisation are already applied when Make returns, so the target's own state has to be set
 * before it. The completions counter is the shared sign that a command has reported, and Finish
 * waits on it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/sequencer/fade_sequencer_commands.h"
#include "presentation/sequencer/move_anchor_sequencer_command.h"
#include "presentation/sequencer/pulse_scale_sequencer_command.h"
#include "presentation/sequencer/scale_sequencer_command.h"
#include "tests/presentation/sequencer/command_test_support.h"

namespace lexiburst {
namespace {

using engine::Vector2;
using engine::Vector3;

class TweenSequencerCommandsTest : public test::CommandTest {
protected:
    engine::RectTransform* MakeRect(Vector2 at) {
        auto* rect = engine::CreateUIObject("Rect")->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(at);
        return rect;
    }
    // Steps until the command reports, within a bound.
    void Finish() { ASSERT_TRUE(StepUntil([this] { return completions > 0; })); }
};

// The start is current plus from, 10 + 1 = 11 and 20 + 2 = 22. The relative end is added to that
// start, not to the original position: 11 + 100 = 111 and 22 + 200 = 222.
TEST_F(TweenSequencerCommandsTest, AMoveWithBothRelativeFlagsEndsAtEndPlusStartPlusCurrent) {
    auto* rect = MakeRect({10, 20});
    MoveAnchorSequencerCommandSo move;
    move.moveFromValues = {1, 2};
    move.moveToValues = {100, 200};
    move.fromIsRelative = true;
    move.toIsRelative = true;
    Make(move, rect->sceneObject());
    Execute();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{11, 22})) << "set to the start at once";
    Finish();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{111, 222}));
}

// Here "current" is read after initialisation has moved the rect to -300, so the move ends where
// it began. Restore still returns to {10, 20}, the position saved before that. The scale command
// below treats "current" differently.
TEST_F(TweenSequencerCommandsTest, AMoveToCurrentAfterSettingItsStartEndsAtTheStart) {
    auto* rect = MakeRect({10, 20});
    MoveAnchorSequencerCommandSo move;
    move.setOnSequenceStart = true;
    move.moveFromValues = {-300, 0};
    move.moveToCurrent = true;
    Make(move, rect->sceneObject());
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{-300, 0}));
    Execute();
    Finish();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{-300, 0}));
    command->Restore();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, 20}));
}

TEST_F(TweenSequencerCommandsTest, AMoveThatRestoresOnCompletePutsTheSavedPositionBackFirst) {
    auto* rect = MakeRect({10, 20});
    MoveAnchorSequencerCommandSo move;
    move.moveToValues = {500, 500};
    move.restoreOnComplete = true;
    Make(move, rect->sceneObject());
    Vector2 whenReported;
    // A callback of the test's own reads the position at the very moment of the report. It must
    // also raise completions, since Finish waits for that counter.
    command->Execute([&] {
        whenReported = rect->anchoredPosition();
        ++completions;
    });
    StepFrames(10);
    // Shows that the rect really left its place, so finding {10, 20} at the report means it was
    // put back.
    EXPECT_NE(rect->anchoredPosition(), (Vector2{10, 20}));
    Finish();
    EXPECT_EQ(whenReported, (Vector2{10, 20}));
}

// Unlike the move above, "current" here is the scale from before initialisation: the object drops
// to zero at once and grows back to {2, 2, 1}.
TEST_F(TweenSequencerCommandsTest, AScaleToCurrentAfterSettingItsStartReturnsToTheScaleBeforeInitialization) {
    auto* rect = MakeRect({0, 0});
    rect->sceneObject()->transform().localScale = {2, 2, 1};
    ScaleSequencerCommandSo scale;
    scale.setOnSequenceStart = true;
    scale.scaleFromValues = {0, 0, 0};
    scale.scaleToCurrent = true;
    Make(scale, rect->sceneObject());
    EXPECT_EQ(rect->sceneObject()->transform().localScale, (Vector3{0, 0, 0}));
    Execute();
    StepFrames(10);
    EXPECT_GT(rect->sceneObject()->transform().localScale.x, 0.0f);
    Finish();
    EXPECT_EQ(rect->sceneObject()->transform().localScale, (Vector3{2, 2, 1}));
}

TEST_F(TweenSequencerCommandsTest, APulseOfThreePlaysSixHalfPulsesAndEndsAtItsFromScale) {
    auto* object = engine::SceneObject::Create("Pulsing");
    PulseScaleSequencerCommandSo pulse;
    pulse.duration = 0.25f;
    Make(pulse, object);
    Execute();
    int turns = 0;
    float last = object->transform().localScale.x;
    bool rising = true;
    int frames = 0;
    // The frame limit ends the loop even if the pulse never reports.
    while (completions == 0 && frames < 600) {
        StepFrame();
        ++frames;
        const float now = object->transform().localScale.x;
        // Frames with an unchanged scale are skipped; otherwise a flat frame during a rise would
        // read as falling and count as a turn.
        if (now != last && (now > last) != rising) {
            rising = now > last;
            ++turns;
        }
        last = now;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(turns, 5) << "up, down, up, down, up, down: five turns between six half-pulses";
    // The duration covers one half-pulse, so six take 1.5 seconds, or 90 frames, with two frames
    // of leeway.
    EXPECT_NEAR(frames / 60.0, 6 * 0.25, 2.0 / 60.0);
    EXPECT_EQ(object->transform().localScale, (Vector3{1, 1, 1}));
}

TEST_F(TweenSequencerCommandsTest, AnEndlessPulseNeverCompletes) {
    auto* object = engine::SceneObject::Create("Pulsing");
    PulseScaleSequencerCommandSo pulse;
    pulse.pulseCount = -1;
    Make(pulse, object);
    Execute();
    // Six hundred frames are ten seconds at sixty a second.
    StepFrames(600);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenSequencerCommandsTest, AFadeExecutedTwiceQuicklyNeverReportsTheFirstRun) {
    auto* object = engine::CreateUIObject("Faded");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    FadeCanvasGroupSequencerCommandSo fade;
    fade.fadeToOpacity = 1.0f;
    Make(fade, object);
    int first = 0;
    // The first run gets its own counter, so a report from it can't be mistaken for one from the
    // second run.
    command->Execute([&] { ++first; });
    StepFrames(5);
    Execute();
    EXPECT_EQ(group->alpha, 0.0f) << "the second run starts from the from value again";
    Finish();
    // Keeps stepping after the second run has reported, to catch a late report from the first.
    StepFrames(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(TweenSequencerCommandsTest, DisablingAFadeKillsItWithoutCompletion) {
    auto* object = engine::CreateUIObject("Faded");
    object->AddComponent<engine::Text>();
    FadeTmpTextSequencerCommandSo fade;
    Make(fade, object);
    Execute();
    StepFrames(5);
    command->Disable();
    StepFrames(60);
    EXPECT_EQ(completions, 0);
}

// What the canvas group shows after each stage, for the settings of each case.
struct CanvasGroupFadeCase {
    // The four floats are the alpha expected after Make, after SequenceTriggered, right after
    // Execute and at completion.
    const char* name;
    bool setOnCommandInit, setOnSequenceTriggered, fadeFromCurrent, fadeToCurrent;
    float afterInit, afterTrigger, atExecute, atEnd;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name
// instead of the raw bytes.
void PrintTo(const CanvasGroupFadeCase& c, std::ostream* out) { *out << c.name; }

class FadeCanvasGroupSettingsTest : public TweenSequencerCommandsTest,
                                    public ::testing::WithParamInterface<CanvasGroupFadeCase> {};

// The alphas 0.6 (original), 0.2 (from), 0.9 (to) and 0.5 (outside change) all differ, so each
// reading tells which source was used.
TEST_P(FadeCanvasGroupSettingsTest, InitTriggerAndExecuteSetWhatTheirFlagsSay) {
    const CanvasGroupFadeCase& c = GetParam();
    auto* object = engine::CreateUIObject("Faded");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.6f;
    FadeCanvasGroupSequencerCommandSo fade;
    fade.setOnCommandInit = c.setOnCommandInit;
    fade.setOnSequenceTriggered = c.setOnSequenceTriggered;
    fade.fadeFromCurrent = c.fadeFromCurrent;
    fade.fadeToCurrent = c.fadeToCurrent;
    fade.fadeFromOpacity = 0.2f;
    fade.fadeToOpacity = 0.9f;
    Make(fade, object);
    EXPECT_FLOAT_EQ(group->alpha, c.afterInit);
    group->alpha = 0.5f;  // moved by something else between the stages
    command->SequenceTriggered();
    EXPECT_FLOAT_EQ(group->alpha, c.afterTrigger);
    Execute();
    EXPECT_FLOAT_EQ(group->alpha, c.atExecute);
    Finish();
    EXPECT_FLOAT_EQ(group->alpha, c.atEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FadeCanvasGroupSettingsTest,
    ::testing::Values(CanvasGroupFadeCase{"InitSetsFrom", true, false, false, false, 0.2f, 0.5f, 0.2f, 0.9f},
                      CanvasGroupFadeCase{"InitLeavesAlpha", false, false, false, false, 0.6f, 0.5f, 0.2f, 0.9f},
                      CanvasGroupFadeCase{"TriggerSetsFrom", false, true, false, false, 0.6f, 0.2f, 0.2f, 0.9f},
                      // "Current" is the alpha the group had at initialisation.
                      CanvasGroupFadeCase{"FromCurrent", false, false, true, false, 0.6f, 0.5f, 0.6f, 0.9f},
                      CanvasGroupFadeCase{"ToCurrent", true, false, false, true, 0.2f, 0.5f, 0.2f, 0.6f}),
    [](const ::testing::TestParamInfo<CanvasGroupFadeCase>& info) { return std::string(info.param.name); });

// No frame is stepped, so both reports must come from within Execute; a caller waiting on a lost
// target is not left hanging. The targets are destroyed only after Make has used them. The counter
// runs on across both commands, hence 1 and then 2.
TEST_F(TweenSequencerCommandsTest, AFadeOrMoveWhoseTargetIsGoneCompletesAtOnce) {
    auto* faded = engine::CreateUIObject("Faded");
    faded->AddComponent<engine::CanvasGroup>();
    Make(FadeCanvasGroupSequencerCommandSo{}, faded);
    engine::Destroy(faded);
    Execute();
    EXPECT_EQ(completions, 1);

    auto* rect = MakeRect({0, 0});
    Make(MoveAnchorSequencerCommandSo{}, rect->sceneObject());
    engine::Destroy(rect->sceneObject());
    Execute();
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace lexiburst
