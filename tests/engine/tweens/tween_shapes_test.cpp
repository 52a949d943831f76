#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Tweens;
using engine::Vector3;
using lexiburst::test::EngineTest;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenShapesTest : public EngineTest {
protected:
    SceneObject* object = nullptr;
    void SetUp() override { object = SceneObject::Create("mover"); }
    engine::Transform& transform() { return object->transform(); }
};

TEST_F(TweenShapesTest, APunchSwingsBothWaysAndEndsAtItsStart) {
    transform().localPosition = {1, 2, 0};
    engine::PunchSettings punch;
    punch.punch = {2, 0, 0};
    punch.vibrato = 10;
    punch.elasticity = 1;
    auto tween = Tweens::PunchPosition(transform(), 1.0f, punch);
    float lowest = 10, highest = -10;
    for (int i = 0; i < 100; ++i) {
        StepFrame(0.01);
        lowest = std::min(lowest, transform().localPosition.x);
        highest = std::max(highest, transform().localPosition.x);
    }
    StepFrame(0.01);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(transform().localPosition, (Vector3{1, 2, 0}));
    EXPECT_NEAR(highest, 3.0f, 1e-3f) << "the first push goes the full punch";
    EXPECT_LT(lowest, 1.0f) << "an elastic punch swings back past the start";
    EXPECT_EQ(tween->offsets().size(), 10u);

    engine::PunchSettings stiff = punch;
    stiff.elasticity = 0;
    Tweens::PunchScale(transform(), 0.5f, stiff);
    float smallest = 10;
    for (int i = 0; i < 60; ++i) {
        StepFrame(0.01);
        smallest = std::min(smallest, transform().localScale.x);
    }
    EXPECT_GE(smallest, 1.0f) << "no elasticity: never back past the start";
    EXPECT_EQ(transform().localScale, Vector3::one());
}

TEST_F(TweenShapesTest, AFadingShakeStaysWithinItsStrengthAndEndsAtZero) {
    engine::ShakeSettings shake;
    shake.strength = {3, 1, 0};
    shake.vibrato = 20;
    shake.randomness = 90;
    shake.fadeOut = true;
    for (auto mode : {engine::ShakeRandomnessMode::Full, engine::ShakeRandomnessMode::Harmonic}) {
        shake.randomnessMode = mode;
        Vector3 offset;
        auto tween = Tweens::Shake([&] { return offset; }, [&](Vector3 v) { offset = v; }, 1.0f, shake);
        bool moved = false;
        for (int i = 0; i < 100; ++i) {
            StepFrame(0.01);
            EXPECT_LE(std::fabs(offset.x), 3.0f + 1e-4f);
            EXPECT_LE(std::fabs(offset.y), 1.0f + 1e-4f);
            EXPECT_EQ(offset.z, 0.0f) << "no strength along z";
            moved = moved || offset.sqrMagnitude() > 0.01f;
        }
        StepFrame(0.01);
        EXPECT_TRUE(moved);
        EXPECT_EQ(offset, Vector3::zero());
        ASSERT_GE(tween->offsets().size(), 3u);
        const auto& offsets = tween->offsets();
        EXPECT_LT(offsets[offsets.size() - 2].magnitude(), offsets[0].magnitude() + 1e-4f) << "dies down";
    }
}

TEST_F(TweenShapesTest, ASnappedShakeOfAnAnchorStaysOnWholeUnits) {
    auto* rect = SceneObject::Create("ui")->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({10, 20});
    engine::ShakeSettings shake;
    shake.strength = {20, 20, 20};
    shake.snapping = true;
    Tweens::ShakeAnchor(*rect, 0.5f, shake);
    for (int i = 0; i < 30; ++i) {
        StepFrame(0.02);
        const auto at = rect->anchoredPosition();
        EXPECT_EQ(at.x, std::round(at.x));
        EXPECT_EQ(at.y, std::round(at.y));
    }
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{10, 20}));
}

TEST_F(TweenShapesTest, ACatmullRomPathPassesThroughItsWaypoints) {
    const std::vector<Vector3> waypoints{{2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
    auto path = Tweens::Path(transform(), waypoints, 1.0f);
    path->SetPathType(engine::PathType::CatmullRom).SetResolution(10);
    std::vector<Vector3> atWaypoints;
    path->OnWaypointChange([&](int) { atWaypoints.push_back(transform().position()); });
    path->ForceInit();
    ExpectNear(path->PointAt(0.0f), Vector3::zero());
    float closest[3] = {99, 99, 99};
    for (int i = 1; i <= 1000; ++i) {
        const Vector3 p = path->PointAt(static_cast<float>(i) / 1000.0f);
        for (int w = 0; w < 3; ++w) closest[w] = std::min(closest[w], Vector3::Distance(p, waypoints[w]));
    }
    for (float c : closest) EXPECT_LT(c, 0.02f);
    // Curved, not straight: longer than the lines between the waypoints.
    EXPECT_GT(path->PathLength(), 3.0f * std::sqrt(8.0f) * 1.01f);
    StepFrames(20, 0.05);
    ExpectNear(transform().position(), {6, 2, 0}, 1e-5f);
    EXPECT_EQ(atWaypoints.size(), 2u);
}

TEST_F(TweenShapesTest, AClosedPathReturnsToItsStartAndReportsEveryWaypoint) {
    transform().SetPosition({1, 1, 0});
    auto path = Tweens::Path(transform(), {{3, 1, 0}, {3, 3, 0}}, 1.0f);
    path->SetClosed();
    std::vector<int> reached;
    path->OnWaypointChange([&](int i) { reached.push_back(i); });
    StepFrames(11, 0.1);
    ExpectNear(transform().position(), {1, 1, 0});
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
}

TEST_F(TweenShapesTest, ALookAtTurnsTheForwardAxisAlongThePath) {
    auto path = Tweens::Path(transform(), {{0, 5, 0}, {5, 5, 0}}, 1.0f);
    path->SetPathMode(engine::PathMode::TopDown2D).SetLookAhead(0.01f, {1, 0, 0});
    path->Goto(0.0f, true);
    // Heading up +y with +x as the forward axis: a quarter turn about z.
    ExpectNear(transform().right(), {0, 1, 0});
    StepFrame(0.75);
    ExpectNear(transform().right(), {1, 0, 0});

    auto* other = SceneObject::Create("flyer");
    auto full = Tweens::Path(other->transform(), {{0, 0, 5}}, 1.0f);
    full->SetLookAhead(0.1f, {0, 1, 0});
    StepFrame(0.5);
    ExpectNear(other->transform().up(), {0, 0, 1});
}

TEST_F(TweenShapesTest, RotationsTurnTheShortWayOrTheFullWay) {
    struct Case {
        engine::RotateMode mode;
        float start, end, halfway;
    };
    for (const Case& c : {Case{engine::RotateMode::Fast, 350, 10, 0}, Case{engine::RotateMode::Fast, 180, 0, 90},
                          Case{engine::RotateMode::FastBeyond360, 0, 720, 0}}) {
        transform().SetLocalEulerAngles({0, c.start, 0});
        auto tween = Tweens::Rotate(transform(), {0, c.end, 0}, 1.0f, c.mode);
        StepFrame(0.5);
        EXPECT_NEAR(std::fmod(transform().eulerAngles().y + 360.0f, 360.0f), c.halfway, 1e-2f) << c.start << c.end;
        StepFrames(6, 0.1);
        EXPECT_FALSE(tween->IsActive());
    }
    transform().SetLocalEulerAngles({0, 0, 0});
    Tweens::RotateQuaternion(transform(), Quaternion::Euler(0, 0, 90), 1.0f);
    StepFrame(0.5);
    EXPECT_NEAR(transform().eulerAngles().z, 45.0f, 1e-2f);
}

TEST_F(TweenShapesTest, AJumpHopsAboveTheLineAndLandsOnTheEnd) {
    Tweens::Jump(transform(), {4, 0, 0}, 2.0f, 2, 1.0f);
    StepFrame(0.25);
    ExpectNear(transform().position(), {1, 2, 0});
    StepFrame(0.25);
    ExpectNear(transform().position(), {2, 0, 0});
    StepFrame(0.5);
    EXPECT_EQ(transform().position(), (Vector3{4, 0, 0}));
}

TEST_F(TweenShapesTest, FadesChangeOnlyAlphaAndColorsTintEverything) {
    auto* image = SceneObject::Create("image")->AddComponent<engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto* sprite = SceneObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    Tweens::Fade(*image, 0.0f, 1.0f);
    Tweens::Color(*sprite, {0, 0, 0, 0}, 1.0f);
    Tweens::FillAmount(*image, 0.5f, 1.0f);
    StepFrame(0.5);
    EXPECT_EQ(image->color.r, 0.2f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(image->fillAmount(), 0.75f, 1e-5f);
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
}

TEST(QuaternionSlerpTest, TurnsAlongTheShorterArcAtAnEvenRate) {
    const Quaternion a = Quaternion::Euler(0, 0, 10);
    const Quaternion b = Quaternion::Euler(0, 0, 350);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 2.0f).eulerAngles().z, 350.0f, 1e-3f) << "Slerp clamps";
    EXPECT_NEAR(Quaternion::SlerpUnclamped(a, b, 2.0f).eulerAngles().z, 330.0f, 1e-2f);
    EXPECT_EQ(Quaternion::Slerp(a, a, 0.3f).eulerAngles().z, a.eulerAngles().z);
}

}  // namespace
