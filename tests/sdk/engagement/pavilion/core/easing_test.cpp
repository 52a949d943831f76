/*
 * Checks the easing curves in two ways: through Easing::Ease, which takes a type and one input,
 * and through the curve functions, which also take a start and an end value. A table of expected
 * results drives the parameterised tests, so a row added there gets a value check, a clamping
 * check and a lookup check. The plain tests on the same fixture pin what the table's tolerance
 * would hide: exact end values, the order of the lookup table, input outside the unit interval and
 * types that have no curve.
 */
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "sdk/engagement/pavilion/core/easing.h"

namespace bfn::pavilion {
namespace {

// Each curve at 0, 0.25, 0.5, 0.75 and 1, worked out from its rule in double
// precision.
struct EaseCase {
    EaseType type;
    const char* name;
    // Results in the order of kInputs, so at[1] belongs to input 0.25; the loop below walks both
    // arrays with one index.
    double at[5];
};
// GoogleTest finds this by argument-dependent lookup and prints the curve's name for a failing
// case, where it would otherwise dump the struct's bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

constexpr float kInputs[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

// Not every curve runs from exactly 0 to exactly 1. EaseInExpo starts at 2^-10 = 0.0009765625 and
// EaseOutExpo ends that much short of 1, while the back, elastic and spring curves leave the
// interval on the way.
const EaseCase kCases[] = {
    {EaseType::Linear, "Linear", {0, 0.25, 0.5, 0.75, 1}},
    {EaseType::EaseInQuad, "EaseInQuad", {0, 0.0625, 0.25, 0.5625, 1}},
    {EaseType::EaseOutQuad, "EaseOutQuad", {0, 0.4375, 0.75, 0.9375, 1}},
    {EaseType::EaseInOutQuad, "EaseInOutQuad", {0, 0.125, 0.5, 0.875, 1}},
    {EaseType::EaseInCubic, "EaseInCubic", {0, 0.015625, 0.125, 0.421875, 1}},
    {EaseType::EaseOutCubic, "EaseOutCubic", {0, 0.578125, 0.875, 0.984375, 1}},
    {EaseType::EaseInOutCubic, "EaseInOutCubic", {0, 0.0625, 0.5, 0.9375, 1}},
    {EaseType::EaseInQuart, "EaseInQuart", {0, 0.00390625, 0.0625, 0.31640625, 1}},
    {EaseType::EaseOutQuart, "EaseOutQuart", {0, 0.68359375, 0.9375, 0.99609375, 1}},
    {EaseType::EaseInOutQuart, "EaseInOutQuart", {0, 0.03125, 0.5, 0.96875, 1}},
    {EaseType::EaseInQuint, "EaseInQuint", {0, 0.0009765625, 0.03125, 0.237304688, 1}},
    {EaseType::EaseOutQuint, "EaseOutQuint", {0, 0.762695312, 0.96875, 0.999023438, 1}},
    {EaseType::EaseInOutQuint, "EaseInOutQuint", {0, 0.015625, 0.5, 0.984375, 1}},
    {EaseType::EaseInSine, "EaseInSine", {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
    {EaseType::EaseOutSine, "EaseOutSine", {0, 0.382683432, 0.707106781, 0.923879533, 1}},
    {EaseType::EaseInOutSine, "EaseInOutSine", {-0, 0.146446609, 0.5, 0.853553391, 1}},
    {EaseType::EaseInExpo, "EaseInExpo", {0.0009765625, 0.00552427173, 0.03125, 0.176776695, 1}},
    {EaseType::EaseOutExpo, "EaseOutExpo", {0, 0.823223305, 0.96875, 0.994475728, 0.999023438}},
    {EaseType::EaseInOutExpo, "EaseInOutExpo", {0.00048828125, 0.015625, 0.5, 0.984375, 0.999511719}},
    {EaseType::EaseInCirc, "EaseInCirc", {-0, 0.0317541634, 0.133974596, 0.338562172, 1}},
    {EaseType::EaseOutCirc, "EaseOutCirc", {0, 0.661437828, 0.866025404, 0.968245837, 1}},
    {EaseType::EaseInOutCirc, "EaseInOutCirc", {-0, 0.0669872981, 0.5, 0.933012702, 1}},
    {EaseType::Spring, "Spring", {0, 0.663336709, 1.0510158, 0.986345141, 1}},
    {EaseType::EaseInBounce, "EaseInBounce", {0, 0.02734375, 0.234375, 0.52734375, 1}},
    {EaseType::EaseOutBounce, "EaseOutBounce", {0, 0.47265625, 0.765625, 0.97265625, 1}},
    {EaseType::EaseInOutBounce, "EaseInOutBounce", {0, 0.1171875, 0.5, 0.8828125, 1}},
    {EaseType::EaseInBack, "EaseInBack", {-0, -0.0641365625, -0.0876975, 0.182590312, 1}},
    {EaseType::EaseOutBack, "EaseOutBack", {2.22044605e-16, 0.817409688, 1.0876975, 1.06413656, 1}},
    {EaseType::EaseInOutBack, "EaseInOutBack", {-0, -0.0996818437, 0.5, 1.09968184, 1}},
    {EaseType::EaseInElastic, "EaseInElastic", {0, -0.00552427173, -0.015625, 0.0883883476, 1}},
    {EaseType::EaseOutElastic, "EaseOutElastic", {0, 0.911611652, 1.015625, 1.00552427, 1}},
    {EaseType::EaseInOutElastic, "EaseInOutElastic", {0, -0.0078125, 0.5, 1.0078125, 1}},
};

class PavilionEasingTest : public ::testing::TestWithParam<EaseCase> {};

// The curves return float and the table holds doubles, so 2e-6 leaves room for float rounding.
TEST_P(PavilionEasingTest, FollowsItsRuleAcrossTheUnitInterval) {
    const EaseCase& c = GetParam();
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(Easing::Ease(c.type, kInputs[i]), c.at[i], 2e-6) << "at " << kInputs[i];
}

// Compares with the curve's own end value rather than with 0 or 1, because EaseOutExpo, for one,
// gives 0.9990234375 at 1.
TEST_P(PavilionEasingTest, ClampsItsInputToTheUnitInterval) {
    const EaseType type = GetParam().type;
    EXPECT_EQ(Easing::Ease(type, 1.7f), Easing::Ease(type, 1.0f));
    EXPECT_EQ(Easing::Ease(type, -0.5f), Easing::Ease(type, 0.0f));
}

// The direct call passes start, end and input. Linear from 2 to 4 at 0.3 gives 2 + 2 * 0.3 = 2.6.
TEST_P(PavilionEasingTest, TheTableHoldsTheCurveOfTheSameName) {
    const EaseType type = GetParam().type;
    const auto curve = Easing::easeTable().at(type);
    EXPECT_EQ(curve(0.0f, 1.0f, 0.3f), Easing::Ease(type, 0.3f));
    // Start and end place the curve: twice as far from 2 gives twice the rise.
    EXPECT_NEAR(curve(2.0f, 4.0f, 0.3f), 2.0f + 2.0f * Easing::Ease(type, 0.3f), 1e-5);
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryType, PavilionEasingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// As a TEST_F this runs once and has no parameter, so GetParam must not be called here.
TEST_F(PavilionEasingTest, HasAllThirtyTwoTypesInValueOrder) {
    ASSERT_EQ(Easing::easeTable().size(), 32u);
    int value = 0;
    // With 32 entries, counting up from 0 without a gap proves that the keys are exactly 0 to 31.
    for (const auto& [type, curve] : Easing::easeTable()) {
        EXPECT_EQ(static_cast<int>(type), value++);
        EXPECT_NE(curve, nullptr);
    }
}

// Values that are sums of powers of two, such as 1 - 2^-10, are compared exactly; the back and
// spring values are not, and get a tolerance.
TEST_F(PavilionEasingTest, TheEdgeValuesAreExact) {
    EXPECT_EQ(Easing::Ease(EaseType::EaseOutExpo, 1.0f), 0.9990234375f);
    EXPECT_EQ(Easing::Ease(EaseType::EaseInExpo, 0.0f), 0.0009765625f);
    EXPECT_NEAR(Easing::Ease(EaseType::EaseInBack, 0.5f), -0.0876975f, 1e-6);
    EXPECT_LT(Easing::Ease(EaseType::EaseInBack, 0.5f), 0.0f);
    EXPECT_EQ(Easing::Ease(EaseType::EaseOutBounce, 0.5f), 0.765625f);
    EXPECT_EQ(Easing::Ease(EaseType::EaseOutBounce, 1.0f), 1.0f);
    EXPECT_NEAR(Easing::Ease(EaseType::Spring, 0.5f), 1.0510f, 1e-4);
    EXPECT_GT(Easing::Ease(EaseType::Spring, 0.5f), 1.0f);
    EXPECT_EQ(Easing::Ease(EaseType::Spring, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Ease(EaseType::Spring, 1.0f), 1.0f);
    EXPECT_EQ(Easing::Ease(EaseType::EaseInOutElastic, 0.5f), 0.5f);
    EXPECT_EQ(Easing::Ease(EaseType::EaseInElastic, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Ease(EaseType::EaseInElastic, 1.0f), 1.0f);
    EXPECT_EQ(Easing::Ease(EaseType::EaseInOutQuad, 0.25f), 0.125f);
}

TEST_F(PavilionEasingTest, OnlyLinearAndSpringClampWhenCalledDirectly) {
    EXPECT_EQ(EasingFunction::Linear(0.0f, 1.0f, 1.5f), 1.0f);
    EXPECT_EQ(EasingFunction::Spring(0.0f, 1.0f, -1.0f), 0.0f);
    // Past the interval the bare rule goes on: 2 * 2 = 4, where Ease would have stopped at 1.
    EXPECT_EQ(EasingFunction::EaseInQuad(0.0f, 1.0f, 2.0f), 4.0f);
}

TEST_F(PavilionEasingTest, ATypeWithoutACurveIsNotFound) {
    // 32 is the first value after the last type and -1 lies before the first, so both ends of the
    // range are covered.
    EXPECT_THROW(Easing::Ease(static_cast<EaseType>(32), 0.5f), std::out_of_range);
    EXPECT_THROW(Easing::Ease(static_cast<EaseType>(-1), 0.5f), std::out_of_range);
}

}  // namespace
}  // namespace bfn::pavilion
