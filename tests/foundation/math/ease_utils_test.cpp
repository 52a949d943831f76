#include <gtest/gtest.h>

#include "foundation/math/ease_utils.h"

namespace lexiburst {
namespace {

using Ease = EaseUtils::EaseType;

struct EaseCase {
    Ease type;
    float t;
    float expected;
};

TEST(EaseUtilsTest, KnownValues) {
    const EaseCase cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutBounce, 1.0f, 1.0f},
        {Ease::InExpo, 0.0f, 0.0009765625f},
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutSine, 1.0f, 1.0f},
        {Ease::InBack, 0.5f, -0.0876975f},  // dips below 0 before it rises
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        // Unclamped: t past 1 keeps going.
        {Ease::InQuad, 2.0f, 4.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseUtils::Ease(c.type, c.t), c.expected, 1e-6f)
            << "type " << static_cast<int>(c.type) << " at " << c.t;
    }
}

TEST(EaseUtilsTest, EveryCurveRunsFromZeroToOneAndInOutCurvesPassTheMiddle) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto type = static_cast<Ease>(i);
        // The exponential and elastic curves miss their ends by under 2^-10.
        EXPECT_NEAR(EaseUtils::Ease(type, 0.0f), 0.0f, 1e-3f) << "type " << i;
        EXPECT_NEAR(EaseUtils::Ease(type, 1.0f), 1.0f, 1e-3f) << "type " << i;
        EXPECT_EQ(EaseUtils::GetEaseFunction(type)(0.37f), EaseUtils::Ease(type, 0.37f)) << "type " << i;
    }
    for (Ease type : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutSine,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce}) {
        EXPECT_NEAR(EaseUtils::Ease(type, 0.5f), 0.5f, 1e-6f) << "type " << static_cast<int>(type);
    }
}

TEST(EaseUtilsTest, AValueOutsideTheEnumerationIsLinear) {
    EXPECT_EQ(EaseUtils::Ease(static_cast<Ease>(31), 0.3f), 0.3f);
    EXPECT_EQ(EaseUtils::Ease(static_cast<Ease>(-1), 0.6f), 0.6f);
}

}  // namespace
}  // namespace lexiburst
