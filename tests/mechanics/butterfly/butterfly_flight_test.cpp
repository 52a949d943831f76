/*
 * Pins the butterfly's flight down in numbers. The static rules for speed, turning, angles, spawn
 * point and shadow are called with fixed inputs, while a whole flight is ticked frame by frame
 * until it reports its end. The tests read their expectations off a default config made anew for
 * each of them. Some change its fields midway, and since the shadow holds the same shared object,
 * the change reaches its next update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/scene/scene_object.h"
#include "mechanics/butterfly/butterfly_flight.h"
#include "mechanics/butterfly/butterfly_shadow_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class ButterflyFlightTest : public test::EngineTest {
protected:
    std::shared_ptr<ButterflyMechanicVisualData> config = std::make_shared<ButterflyMechanicVisualData>();
};

TEST_F(ButterflyFlightTest, TheDesiredSpeedBrakesOverTheFinalApproach) {
    using S = DefaultButterflyMovementStrategy;
    // maxSpeed 10, landingSpeed 1, final approach from 1.2 to 0.3.
    struct Case {
        float distance;
        float speed;
    };
    // Between the two distances the speed falls linearly: 0.75 lies halfway from 0.3 to 1.2, which
    // gives 1 + 0.5 * (10 - 1) = 5.5. Outside that range it stays at 10 or at 1.
    for (const Case& c : {Case{5.0f, 10.0f}, Case{1.2f, 10.0f}, Case{0.75f, 5.5f}, Case{0.3f, 1.0f}, Case{0.1f, 1.0f}})
        EXPECT_NEAR(S::DesiredSpeed(*config, c.distance), c.speed, 1e-4f) << c.distance;
    // Equal distances: no braking ramp, landing speed inside.
    config->landingDistance = config->finalApproachDistance;
    EXPECT_NEAR(S::DesiredSpeed(*config, 1.0f), 1.0f, 1e-4f);
    // The edge itself still counts as outside: at exactly 1.2 the body flies at full speed.
    EXPECT_NEAR(S::DesiredSpeed(*config, 1.2f), 10.0f, 1e-4f);
}

TEST_F(ButterflyFlightTest, AlignmentAndTurnRateFollowTheAngleToTheTarget) {
    using S = DefaultButterflyMovementStrategy;
    const engine::Vector2 up{0.0f, 1.0f};
    // Alignment runs from 1 for the same heading through 0.5 for a quarter turn to 0 for the
    // opposite one.
    EXPECT_FLOAT_EQ(S::Alignment(up, up), 1.0f);
    EXPECT_FLOAT_EQ(S::Alignment({0.0f, -1.0f}, up), 0.0f);
    EXPECT_FLOAT_EQ(S::Alignment({1.0f, 0.0f}, up), 0.5f);
    // The turn rate runs the other way: a body already facing its target turns slowest, one facing
    // away turns fastest.
    EXPECT_FLOAT_EQ(S::TurnRate(*config, 1.0f), config->rotationSpeedMin);
    EXPECT_FLOAT_EQ(S::TurnRate(*config, 0.0f), config->rotationSpeedMax);
    EXPECT_FLOAT_EQ(S::TurnRate(*config, 0.5f), 5.5f);
}

TEST_F(ButterflyFlightTest, TheBodyConvergesAndEndsWithinTheLandingDistanceTurningAtMostTheBlendSpeed) {
    // At 90 degrees a second, one frame of 1/60 second may turn the body by 1.5 degrees at most;
    // the loop below checks each frame against that.
    config->headingBlendSpeed = 90.0f;
    auto* body = engine::SceneObject::Create("Body");
    auto* target = engine::SceneObject::Create("Target");
    // Body and target lie at different depths, so the check after the flight can tell that z is
    // left alone.
    body->transform().localPosition = {-5.0f, 3.0f, -1.0f};
    target->transform().localPosition = {2.0f, -1.0f, 0.0f};
    DefaultButterflyMovementStrategy flight(body, config);
    flight.StartMove(&target->transform());

    constexpr float dt = 1.0f / 60.0f;
    int frames = 0;
    bool travelling = true;
    // The cap of 3000 frames, or 50 seconds of flight, turns a body that circles forever into a
    // failure instead of a hang.
    while (travelling && frames < 3000) {
        const float before = body->transform().localEulerAngles().z;
        travelling = flight.TickMove(dt);
        const float after = body->transform().localEulerAngles().z;
        // Delta is used because a plain difference would jump by almost 360 when the heading
        // passes zero.
        ASSERT_LE(std::abs(ButterflyAngles::Delta(before, after)), config->headingBlendSpeed * dt + 1e-3f) << frames;
        ++frames;
    }
    ASSERT_FALSE(travelling) << "still flying after " << frames << " frames";
    const engine::Vector3 at = body->transform().position();
    // The target is at (2, -1), so the distance is taken in x and y only.
    EXPECT_LE(std::hypot(at.x - 2.0f, at.y + 1.0f), config->landingDistance);
    EXPECT_FLOAT_EQ(at.z, -1.0f);  // the flight stays in its plane

    // Without a target nothing moves.
    DefaultButterflyMovementStrategy lost(body, config);
    // TickMove tells whether the body is still travelling; without a StartMove it says no on the
    // first call.
    EXPECT_FALSE(lost.TickMove(dt));
}

TEST_F(ButterflyFlightTest, AnglesTakeTheShorterWayRound) {
    // A plain subtraction would give -340; the shorter way passes through zero and is 20.
    EXPECT_FLOAT_EQ(ButterflyAngles::Delta(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(ButterflyAngles::Delta(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(ButterflyAngles::MoveTowards(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(ButterflyAngles::MoveTowards(0.0f, 3.0f, 5.0f), 3.0f);  // snaps when closer
    // The result is not wrapped back: 350 + 0.5 * 20 stays 360 and does not become 0.
    EXPECT_FLOAT_EQ(ButterflyAngles::Lerp(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST_F(ButterflyFlightTest, ABodySpawnsJustOutsideTheNearerSideAThirdOfTheHalfHeightAboveItsTarget) {
    const engine::Vector3 center{0.0f, 1.0f, 0.0f};
    const engine::Vector3 extents{3.0f, 6.0f, 0.0f};
    // The target is left of the centre, so x is the left edge, 0 - 3, and one unit further out:
    // -4. Height is 2 + 6 / 3 = 4, and z is the depth passed in.
    EXPECT_EQ(DefaultButterflySpawnStrategy::SpawnPosition(center, extents, {-0.5f, 2.0f, 0.0f}, -1.0f),
              (engine::Vector3{-4.0f, 4.0f, -1.0f}));
    // A target exactly on the centre line goes to the right side: x is 3 + 1 = 4, y is -1 + 6 / 3
    // = 1.
    EXPECT_EQ(DefaultButterflySpawnStrategy::SpawnPosition(center, extents, {0.0f, -1.0f, 0.0f}, 0.0f),
              (engine::Vector3{4.0f, 1.0f, 0.0f}));
}

TEST_F(ButterflyFlightTest, TheShadowDriftsAndFadesWithHeightAndKeepsItsDirection) {
    struct Case {
        float scale;
        engine::Vector2 offset;
        float alpha;
    };
    // moveScale 2: scale 1 is the ground, 2 full height.
    for (const Case& c : {Case{1.0f, {0.15f, -0.15f}, 0.25f}, Case{2.0f, {0.75f, -0.75f}, 0.1f},
                          Case{1.5f, {0.45f, -0.45f}, 0.175f}, Case{3.0f, {0.75f, -0.75f}, 0.1f}}) {
        // Scale 1.5 is half height: the offset is 0.15 + 0.5 * 0.6 = 0.45 and the opacity 0.25 -
        // 0.5 * 0.15 = 0.175. Scale 3 is held at full height and gives the same as 2.
        const float h = ButterflyShadowCtrl::Height(*config, c.scale);
        const engine::Vector2 offset = ButterflyShadowCtrl::Offset(*config, h);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-5f) << c.scale;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-5f) << c.scale;
        EXPECT_NEAR(ButterflyShadowCtrl::Alpha(*config, h), c.alpha, 1e-5f) << c.scale;
    }

    auto* body = engine::SceneObject::Create("Body");
    auto* scale = engine::SceneObject::Create("Scale", body);
    auto* shadowObject = engine::SceneObject::Create("Shadow", body);
    // A depth other than zero shows that the update writes only x and y.
    shadowObject->transform().localPosition.z = 0.5f;
    auto* shadow = body->AddComponent<ButterflyShadowCtrl>();
    shadow->rotationSource = body;
    shadow->scaleSource = scale;
    shadow->shadow = shadowObject->AddComponent<engine::SpriteRenderer>();
    shadow->visualData = config;
    body->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    shadow->UpdateShadow();
    // Turned back by the body's quarter turn: the same world direction.
    const engine::Vector3 local = shadowObject->transform().localPosition;
    // Turning the ground offset (0.15, -0.15) back by 90 degrees gives (y, -x), which is (-0.15,
    // -0.15).
    EXPECT_NEAR(local.x, -0.15f, 1e-5f);
    EXPECT_NEAR(local.y, -0.15f, 1e-5f);
    EXPECT_FLOAT_EQ(local.z, 0.5f);

    // A flight scale of 1: always the ground offset and opacity.
    config->moveScale = 1.0f;
    scale->transform().localScale = {1.7f, 1.7f, 1.7f};
    // With the turn undone, the local offset equals the world offset again.
    body->transform().SetLocalEulerAngles({});
    shadow->UpdateShadow();
    EXPECT_NEAR(shadowObject->transform().localPosition.x, 0.15f, 1e-5f);
    EXPECT_NEAR(shadowObject->transform().localPosition.y, -0.15f, 1e-5f);
    EXPECT_NEAR(shadow->shadow->color.a, 0.25f, 1e-5f);
}

}  // namespace
}  // namespace lexiburst
