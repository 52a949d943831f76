/*
 * Checks rotation quaternions mostly by turning vectors with them and comparing where they land.
 * Angles are in degrees. Two rotations are usually compared by the angle between them, because a
 * quaternion and its negation are the same rotation with different components. The tests cover
 * Euler angles in both directions, products and inverses, and turning forward onto a direction.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// The tolerance can be widened for angles in degrees, which lose more precision than unit vectors.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(QuaternionTest, EulerAnglesTurnAboutZThenXThenY) {
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0}, "z");
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0}, "y");
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1}, "x");
    // z first carries x onto y, which y then leaves alone; y first would give -z.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3{1, 0, 0}, {0, 1, 0}, "z before y");
    // z carries x onto y, then the turn about x carries y onto z; the other order would end on y.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0}, {0, 0, 1}, "z before x");
}

TEST(QuaternionTest, EulerAnglesComeBackFromTheRotation) {
    // Different angles can describe one rotation, so each row is in the form that comes back:
    // values in [0, 360), with x within 90 degrees of level. 300 counts as -60.
    const std::vector<Vector3> angles{{0, 0, 0},    {10, 20, 30},  {0, 180, 0},   {0, 0, 270},
                                      {45, 300, 5}, {300, 10, 90}, {89, 45, 10},  {0, 90, 0}};
    for (const Vector3& a : angles) {
        const std::string what = std::to_string(a.x) + " " + std::to_string(a.y) + " " + std::to_string(a.z);
        ExpectNear(Quaternion::Euler(a).eulerAngles(), a, what, 2e-2f);
    }
    // Straight up, y and z turn about one axis: z takes the whole turn.
    const Vector3 up = Quaternion::Euler(90, 0, 30).eulerAngles();
    ExpectNear(up, {90, 0, 30}, "x at 90", 2e-2f);
    // With x at 90 only the difference of z and y matters: 50 - 20 is the same 30 as 30 - 0.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(up), Quaternion::Euler(90, 20, 50)), 0.05f) << "same rotation";
    // Negative and large angles come back in [0, 360).
    ExpectNear(Quaternion::Euler(0, -90, 720 + 10).eulerAngles(), {0, 270, 10}, "wrapped", 2e-2f);
}

TEST(QuaternionTest, ProductsComposeAndInversesUndo) {
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(0, 0, 30) * Quaternion::Euler(0, 0, 60), Quaternion::Euler(0, 0, 90)),
              0.05f);
    const Quaternion q = Quaternion::Euler(30, 70, 110);
    const Vector3 v{1, 2, 3};
    ExpectNear(Quaternion::Inverse(q) * (q * v), v, "inverse of a rotation");
    EXPECT_LT(Quaternion::Angle(q * Quaternion::Inverse(q), Quaternion::identity()), 0.05f);
    // The right-hand rotation acts first.
    const Quaternion zThenY = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 90);
    ExpectNear(zThenY * Vector3{1, 0, 0}, {0, 1, 0}, "product order");
    // The axis has length 2, so it must be normalised for the turn to stay a pure rotation.
    ExpectNear(Quaternion::AngleAxis(90, {0, 0, 2}) * Vector3{1, 0, 0}, {0, 1, 0}, "angle axis");
    // A zero axis has no direction to turn about, so the identity comes back.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, LookRotationTurnsForwardOntoTheDirection) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    // Two rows have forward along or against up, where their cross product is zero and another
    // sideways axis is needed. Some directions are not of unit length.
    for (const Case& c : {Case{{1, 0, 0}, {0, 1, 0}}, Case{{0, 0, -1}, {0, 1, 0}}, Case{{1, 1, 1}, {0, 1, 0}},
                          Case{{0, 1, 0}, {0, 1, 0}}, Case{{0, -3, 0}, {0, 1, 0}}, Case{{1, 0, 0}, {0, 0, 1}}}) {
        const std::string what = std::to_string(c.forward.x) + " " + std::to_string(c.forward.y) + " " +
                                 std::to_string(c.forward.z);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3{0, 0, 1}, c.forward.normalized(), what);
        const Vector3 up = q * Vector3{0, 1, 0};
        // A zero dot product shows that the turned up vector is perpendicular to forward. Its
        // exact direction is not checked here, since a parallel up does not determine one.
        EXPECT_NEAR(up.x * c.forward.x + up.y * c.forward.y + up.z * c.forward.z, 0.0f, 1e-4f) << what;
    }
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3{0, 1, 0}, {0, 1, 0}, "up kept");
    // A zero direction gives the identity, not NaN components.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation({0, 0, 1}), Quaternion::identity()), 0.05f);
}

}  // namespace
