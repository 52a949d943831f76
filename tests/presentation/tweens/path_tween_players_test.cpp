/*
 * Plays arc and waypoint path tweens on a scene object and checks where it stands, which way it
 * faces and how long the tween lasts. The arc tests work in two layers: the static GetArcLine
 * turns a record, the object's transform and an override into end points, and GetControlPoint
 * bends that line, so the geometry is checked without a tween. The other tests call Play, then
 * advance engine time with StepFrame and read the transform back. Elapsed time equals path
 * progress only because these records use a linear ease and, unless a test changes it, a duration
 * of one second.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "presentation/tweens/arc_path_tween_player.h"
#include "presentation/tweens/path_tween_player.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Compares axis by axis with non-fatal expectations, so one failed axis does not hide the others.
// The look-at test passes a wider tolerance because its heading is sampled slightly ahead on the
// curve.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PathTweenPlayersTest : public test::EngineTest {
protected:
    void SetUp() override { object = SceneObject::Create("flyer"); }
    engine::Transform& transform() { return object->transform(); }
    SceneObject* object = nullptr;

    // Sets only the ends and the ease. The arc's width, weight, dampening and thresholds stay at
    // the record's defaults, so the numbers expected below shift if those defaults change.
    static ArcPathTweenData Arc(Vector3 from, Vector3 to) {
        ArcPathTweenData data;
        data.easeType = EaseUtils::EaseType::Linear;
        data.moveFromValues = from;
        data.moveToValues = to;
        return data;
    }
};

TEST_F(PathTweenPlayersTest, ArcsOnOneHorizontalLineAreDampedToAFifthOfTheirWidth) {
    ArcPathTweenData data = Arc({0, 0, 0}, {1000, 0, 0});  // longer than the distance threshold
    const auto line = ArcPathTweenPlayer::GetArcLine(transform(), data, ArcPathTweenOverride::Default);
    // Same y: aligned on y, W = 500 x (1 - 0.8) = 100; From.x < To.x puts it on the -N side, N = (0, 1).
    ExpectNear(ArcPathTweenPlayer::GetControlPoint(line, data), {500, 100, 0});

    // The distance threshold is 750 by default, so a length of 375 scales the dampened width of
    // 100 by 375 / 750 to 50. The control point sits at half the length, 187.5.
    data.moveToValues = {375, 0, 0};  // half the distance threshold: half the width
    const auto shorter = ArcPathTweenPlayer::GetArcLine(transform(), data, ArcPathTweenOverride::Default);
    ExpectNear(ArcPathTweenPlayer::GetControlPoint(shorter, data), {187.5f, 50, 0});

    // The line computed before the flip is reused: the flip is read when the control point is
    // made, not when the ends are resolved, so only the sign of y changes.
    data.flipArcDirection = true;
    ExpectNear(ArcPathTweenPlayer::GetControlPoint(shorter, data), {187.5f, -50, 0});
}

TEST_F(PathTweenPlayersTest, AnArcFollowsTheCurveWithZOnAStraightLine) {
    ArcPathTweenData data = Arc({0, 0, 0}, {1000, 0, 10});
    auto tween = ArcPathTweenPlayer{}.Play(object, data);
    ASSERT_TRUE(tween);
    ExpectNear(transform().position(), {0, 0, 0});
    // At t = 0.5 the control point has weight 2 x 0.5 x 0.5 = 0.5, so its height of 100 lifts the
    // object to y = 50. The z value ignores the bend and is simply half of 10.
    StepFrame(0.5);
    // Halfway on the quadratic: a quarter of the way to the control point's height.
    ExpectNear(transform().position(), {500, 50, 5});
    // The steps add up to 1.1 seconds, past the end, which shows that the overshoot is clamped to
    // the end point.
    StepFrame(0.6);
    ExpectNear(transform().position(), {1000, 0, 10});
    EXPECT_FALSE(tween->IsActive());
}

// With equal ends the line has no direction to build a normal from. The position must stay finite
// and the tween must still take its full second, so that whatever waits on its completion keeps
// its timing.
TEST_F(PathTweenPlayersTest, AnArcFromAPointToItselfStaysPutForItsDuration) {
    ArcPathTweenData data = Arc({3, 4, 0}, {3, 4, 0});
    auto tween = ArcPathTweenPlayer{}.Play(object, data);
    for (int i = 0; i < 5; ++i) {
        StepFrame(0.2);
        ExpectNear(transform().position(), {3, 4, 0});
    }
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(tween->Duration(), 1.0f);
}

TEST_F(PathTweenPlayersTest, ArcDurationsBySpeedAndTheirEdges) {
    ArcPathTweenData data = Arc({0, 0, 0}, {0, 3000, 0});  // aligned on x: W = 100
    data.isSpeedBased = true;
    data.speed = 1000;
    // The length is measured along the two straight legs through the control point, not along the
    // curve: each leg is sqrt(1500^2 + 100^2), about 1503.3, so 3006.7 units at 1000 a second take
    // about 3.007 seconds.
    const float expected = 2.0f * std::sqrt(1500.0f * 1500.0f + 100.0f * 100.0f) / 1000.0f;
    EXPECT_NEAR(ArcPathTweenPlayer{}.GetDuration(object, data, ArcPathTweenOverride::Default), expected, 1e-4f);
    EXPECT_EQ(transform().position(), Vector3::zero()) << "asking moves nothing";

    // A zero duration wins over the speed: the record is still speed based at 1000, yet the answer
    // is 0.
    data.duration = 0.0f;
    EXPECT_EQ(ArcPathTweenPlayer{}.GetDuration(object, data, ArcPathTweenOverride::Default), 0.0f);
    int completions = 0;
    auto instant = ArcPathTweenPlayer{}.Play(object, data);
    // The callback is attached after Play has returned and still runs, so even a zero-length tween
    // completes on a later step and not inside Play.
    instant->OnComplete([&] { ++completions; });
    StepFrame(0.01);
    EXPECT_EQ(completions, 1);
    ExpectNear(transform().position(), {0, 3000, 0});

    data.duration = 1.0f;
    // A speed of zero gives a duration of 0 instead of a division by zero, although the duration
    // field is 1 again.
    data.speed = 0.0f;
    EXPECT_EQ(ArcPathTweenPlayer{}.GetDuration(object, data, ArcPathTweenOverride::Default), 0.0f);
    auto* sprite = SceneObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(ArcPathTweenPlayer{}.GetDuration(sprite, data, ArcPathTweenOverride::Default), 0.0f);
    EXPECT_FALSE(ArcPathTweenPlayer{}.Play(sprite, data));
}

TEST_F(PathTweenPlayersTest, ArcLinesFromTheCurrentPositionRelativeOrOverridden) {
    transform().SetPosition({10, 20, 0});
    ArcPathTweenData data = Arc({1, 1, 0}, {5, 0, 0});
    data.fromIsRelative = true;
    data.toIsRelative = true;
    auto line = ArcPathTweenPlayer::GetArcLine(transform(), data, ArcPathTweenOverride::Default);
    // The start is the current position plus the authored offset, (10, 20) + (1, 1) = (11, 21).
    // The end then adds (5, 0) to that start, not to the current position, which gives (16, 21).
    EXPECT_EQ(line.From, (Vector3{11, 21, 0}));
    EXPECT_EQ(line.To, (Vector3{16, 21, 0})) << "a relative end is relative to the start";

    data = Arc({1, 1, 0}, {5, 0, 0});
    data.moveFromCurrent = true;
    // An empty first member leaves the start to the record, where moveFromCurrent beats the
    // authored (1, 1, 0). The second member replaces the authored end as it stands, z included.
    line = ArcPathTweenPlayer::GetArcLine(transform(), data, ArcPathTweenOverride{std::nullopt, Vector3{7, 7, 7}});
    EXPECT_EQ(line.From, (Vector3{10, 20, 0}));
    EXPECT_EQ(line.To, (Vector3{7, 7, 7}));
}

TEST_F(PathTweenPlayersTest, AnArcLookAtTurnsTheForwardAxisAlongTheCurve) {
    ArcPathTweenData data = Arc({0, 0, 0}, {1000, 0, 0});
    data.lookAt = true;
    data.lookAhead = 0.01f;
    data.forwardDirection = {1, 0, 0};
    // No frame is stepped before the first check, so Play itself must already have turned the
    // object.
    ArcPathTweenPlayer{}.Play(object, data);
    // At t = 0 the curve heads for the control point (500, 100).
    const Vector3 heading = Vector3{500, 100, 0}.normalized();
    // Adding the x and y products gives the dot product of two unit vectors. Above 0.99 means
    // within about 8 degrees, which leaves room for the look-ahead sampling a little further along
    // the curve.
    EXPECT_GT(Vector3::Scale(transform().right(), heading).x + Vector3::Scale(transform().right(), heading).y, 0.99f);
    // Halfway along a quadratic whose control point is centred, the tangent runs parallel to the
    // line between the ends, so the heading is level again.
    StepFrame(0.5);
    ExpectNear(transform().right(), {1, 0, 0}, 1e-2f);
}

TEST_F(PathTweenPlayersTest, AWaypointLookAtHoldsFromTheFirstFrame) {
    WaypointPathTweenData data;
    data.easeType = EaseUtils::EaseType::Linear;
    data.waypoints = {{0, 5, 0}, {5, 5, 0}};
    data.pathType = engine::PathType::Linear;
    data.lookAt = true;
    data.lookAhead = 0.01f;
    data.forwardDirection = {1, 0, 0};
    data.delay = 0.5f;
    auto tween = WaypointPathTweenPlayer{}.Play(object, data);
    ASSERT_TRUE(tween);
    ExpectNear(transform().right(), {0, 1, 0});  // already facing up the first leg
    ExpectNear(transform().position(), Vector3::zero());
    StepFrame(0.75);
    // The path starts at the object's own position: 5 units up to the first waypoint, then 5 to
    // the right. The point (2.5, 5) is therefore 7.5 of 10 units along, on the second leg, and the
    // facing has turned with it.
    ExpectNear(transform().position(), {2.5f, 5, 0});
    ExpectNear(transform().right(), {1, 0, 0});
}

TEST_F(PathTweenPlayersTest, WaypointsComeFromTheOverrideAndLoopsFromTheRecord) {
    WaypointPathTweenData data;
    data.easeType = EaseUtils::EaseType::Linear;
    data.waypoints = {{9, 9, 0}};
    data.loopCount = 2;
    data.loopType = engine::LoopType::Yoyo;
    // The override's single waypoint replaces the authored (9, 9, 0), while the two yoyo loops
    // still come from the record: one second out to (0, 4, 0) and one second back.
    auto tween = WaypointPathTweenPlayer{}.Play(object, data, PathTweenOverride{std::vector<Vector3>{{0, 4, 0}}});
    EXPECT_EQ(tween->Duration(true), 2.0f);
    StepFrames(10, 0.1);
    ExpectNear(transform().position(), {0, 4, 0});
    StepFrames(10, 0.1);
    ExpectNear(transform().position(), {0, 0, 0});
    EXPECT_FALSE(tween->IsActive());

    // The yoyo has brought the object back to the origin, so this path starts there. A loop count
    // of 0 makes it play once, even though the copied loop type is still Yoyo.
    WaypointPathTweenData curved = data;
    curved.loopCount = 0;
    curved.waypoints = {{2, 2, 0}, {4, 0, 0}};
    auto catmull = WaypointPathTweenPlayer{}.Play(object, curved);
    bool passed = false;
    // The path is at least 5.66 units long, so the object covers roughly 0.06 units a frame.
    // Sampling each frame therefore finds a position within 0.05 of the waypoint if the curve
    // really passes through it.
    for (int i = 0; i < 100; ++i) {
        StepFrame(0.01);
        passed = passed || Vector3::Distance(transform().position(), {2, 2, 0}) < 0.05f;
    }
    EXPECT_TRUE(passed) << "a CatmullRom path passes through its waypoints";
}

}  // namespace
}  // namespace lexiburst
