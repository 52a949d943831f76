/*
 * Runs arc, rotate, pulse, cross-fade and path commands on live objects and checks their end
 * values, timing and completions. Each test fills in a definition, hands it to Make with a target,
 * calls Execute and steps frames until the completion counter rises. Tests that go on to a second
 * command set the counter back to zero before executing it. Several also call Restore to check
 * that a command can undo its effect.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "presentation/sequencer/arc_anchor_sequencer_command.h"
#include "presentation/sequencer/cross_fade_sprite_color_sequencer_command.h"
#include "presentation/sequencer/path_tween_sequencer_command.h"
#include "presentation/sequencer/pulse_fade_canvas_group_sequencer_command.h"
#include "presentation/sequencer/rotate_sequencer_commands.h"
#include "tests/presentation/sequencer/command_test_support.h"

namespace lexiburst {
namespace {

using engine::Vector2;
using engine::Vector3;

class ArcRotateColorPathCommandsTest : public test::CommandTest {
protected:
    // A failed ASSERT leaves only this function: a wait that runs out is reported, but the calling
    // test carries on.
    void Finish() { ASSERT_TRUE(StepUntil([this] { return completions > 0; })); }
};

TEST_F(ArcRotateColorPathCommandsTest, ARelativeFlatArcIsDampedByAxisAlignmentAndDistance) {
    auto* rect = engine::CreateUIObject("Flying")->GetComponent<engine::RectTransform>();
    // A start away from the origin shows that both ends are relative: (0, 0) and (200, 0) become
    // (40, 60) and (240, 60).
    rect->SetAnchoredPosition({40, 60});
    ArcAnchorSequencerCommandSo arc;
    arc.parameters.FromIsRelative = true;
    arc.parameters.ToIsRelative = true;
    arc.parameters.MoveToValues = {200, 0};
    Make(arc, rect->sceneObject());
    auto* flight = static_cast<ArcAnchorSequencerCommand*>(command.get());
    Execute();

    EXPECT_EQ(flight->Line().From, (Vector2{40, 60}));
    EXPECT_EQ(flight->Line().To, (Vector2{240, 60}));
    // Same y: width 500 × (1 − 0.8) = 100, then × 200 / 750 for the short flight.
    const float width = 100.0f * 200.0f / 750.0f;
    // The control point lies above the middle of the line: x is (40 + 240) / 2 = 140 and y is 60 +
    // 26.67.
    EXPECT_NEAR(flight->ControlPoint().x, 140.0f, 1e-3f);
    EXPECT_NEAR(flight->ControlPoint().y, 60.0f + width, 1e-3f);
    // The flight is timed by the two straight legs through the control point, not by the curve:
    // about 207 units at 1500 a second, or 0.138 s.
    const float polygon = 2.0f * std::sqrt(100.0f * 100.0f + width * width);
    EXPECT_NEAR(flight->FlightDuration(), polygon / 1500.0f, 1e-5f);

    // Four frames are about 0.067 s, close to the middle of the flight, where the arc is at its
    // highest.
    StepFrames(4);
    EXPECT_GT(rect->anchoredPosition().y, 60.0f) << "the arc bows out on its way";
    Finish();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{240, 60}));
}

TEST_F(ArcRotateColorPathCommandsTest, ASpeedBasedArcWithoutSpeedFliesForItsDurationWithOneWarning) {
    auto* rect = engine::CreateUIObject("Flying")->GetComponent<engine::RectTransform>();
    ArcAnchorSequencerCommandSo arc;
    // No flight time can be worked out from a speed of zero, so the command falls back on
    // Duration.
    arc.parameters.Speed = 0;
    arc.parameters.Duration = 0.3f;
    arc.parameters.MoveToValues = {500, 500};
    Make(arc, rect->sceneObject());
    auto* flight = static_cast<ArcAnchorSequencerCommand*>(command.get());
    Execute();
    // Executing again restarts the flight without repeating the warning, and the flight that was
    // cut short does not report completion.
    Execute();
    EXPECT_FLOAT_EQ(flight->FlightDuration(), 0.3f);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);
    Finish();
    EXPECT_EQ(completions, 1) << "the first flight was cut short by the second";
}

TEST_F(ArcRotateColorPathCommandsTest, TheCallersArcFliesBetweenItsOwnPoints) {
    auto* rect = engine::CreateUIObject("Flying")->GetComponent<engine::RectTransform>();
    ArcAnchorSequencerCommandSo arc;
    Make(arc, rect->sceneObject());
    auto* flight = static_cast<ArcAnchorSequencerCommand*>(command.get());
    // The points come with the call instead of from the parameters, and the object jumps to the
    // first one before any frame passes. Restore goes back to where the object stood before the
    // flight, (0, 0), not to the flight's start.
    flight->Execute({-100, 0}, {300, 800}, Counter());
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{-100, 0}));
    Finish();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{300, 800}));
    command->Restore();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(ArcRotateColorPathCommandsTest, ARelativeRotateTurnsNinetyDegreesAboutZ) {
    auto* object = engine::SceneObject::Create("Turning");
    RotateTransformSequencerCommandSo rotate;
    rotate.parameters.ToIsRelative = true;
    rotate.parameters.RotateToValues = {0, 0, 90};
    Make(rotate, object);
    Execute();
    Finish();
    EXPECT_NEAR(object->transform().eulerAngles().z, 90.0f, 1e-3f);
    command->Restore();
    EXPECT_NEAR(object->transform().eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(ArcRotateColorPathCommandsTest, APulseFadeOfThreeEndsOnItsFromValueAndAnEndlessOneNeverCompletes) {
    auto* object = engine::CreateUIObject("Glowing");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    PulseFadeCanvasGroupSequencerCommandSo pulse;
    pulse.parameters.Duration = 0.2f;
    pulse.parameters.FadeFromOpacity = 0.25f;
    Make(pulse, object);
    Execute();
    // Counts the frames stepped until completion; the limit of 600 keeps a pulse that never ends
    // from hanging the test.
    int frames = 0;
    while (completions == 0 && frames++ < 600) StepFrame();
    // One pulse is a fade there and a fade back, so three pulses are six fades of 0.2 s, or 1.2 s:
    // 72 frames, give or take two.
    EXPECT_NEAR(frames / 60.0, 6 * 0.2, 2.0 / 60.0);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);

    // A negative count pulses without end. The 600 frames below last 10 s, far beyond the 1.2 s of
    // three pulses.
    pulse.parameters.PulseCount = -1;
    Make(pulse, object);
    completions = 0;
    Execute();
    StepFrames(600);
    EXPECT_EQ(completions, 0);
    command->Restore();
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    const float restored = group->alpha;
    // If the pulse were still running, these frames would move alpha away from the restored value.
    StepFrames(10);
    EXPECT_FLOAT_EQ(group->alpha, restored) << "restoring an endless pulse stops it";
}

TEST_F(ArcRotateColorPathCommandsTest, ACrossFadeToCurrentReturnsToTheColorAtCreation) {
    auto* sprite = engine::SceneObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
    CrossFadeSpriteColorSequencerCommandSo fade;
    fade.fadeFromColor = {1.0f, 0.0f, 0.0f, 0.5f};
    fade.setOnSequenceStart = true;
    fade.fadeToCurrent = true;
    Make(fade, sprite);
    // The from color is applied by Make, before Execute. The color to return to must therefore be
    // captured earlier still, or the fade would end on red.
    EXPECT_EQ(sprite->color, (engine::Color{1.0f, 0.0f, 0.0f, 0.5f}));
    Execute();
    Finish();
    EXPECT_EQ(sprite->color, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));

    // The renderer itself is the target: its object is not.
    Make(fade, sprite->sceneObject());
    // With a target of the wrong kind the command completes inside Execute, without a frame, so
    // whatever waits for it can go on.
    completions = 0;
    Execute();
    EXPECT_EQ(completions, 1);
}

TEST_F(ArcRotateColorPathCommandsTest, APathWithoutWaypointsCompletesAtOnceAndOneWithThemFollowsThem) {
    auto* object = engine::SceneObject::Create("Walker");
    PathTweenSequencerCommandSo path;
    Make(path, object);
    Execute();
    // No frame has been stepped yet, so this completion came from within Execute.
    EXPECT_EQ(completions, 1);

    path.waypoints = {{1, 0, 0}, {1, 1, 0}};
    path.duration = 0.25f;
    Make(path, object);
    completions = 0;
    Execute();
    Finish();
    // The walk ends exactly on the last waypoint.
    EXPECT_EQ(object->transform().position(), (Vector3{1, 1, 0}));
}

}  // namespace
}  // namespace lexiburst
