/*
 * Checks random samples shaped by an alpha and a beta, from the gamma draws beneath them up to the
 * models that store the shapes. Range and mean are tested over thousands of draws from fixed
 * seeds, so a run gives the same result each time. Shapes that are zero, negative or NaN are
 * accepted input and must still give a number in range.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/random/alpha_beta_ratio_data_model.h"
#include "foundation/random/calculate_alpha_beta_ratio_value_qry.h"
#include "foundation/random/tracked_random.h"
#include "tests/foundation/json_test_helpers.h"

namespace lexiburst {
namespace {

using Qry = CalculateAlphaBetaRatioValueQry;

TEST(AlphaBetaSamplingTest, SamplesStayInRangeForEveryShape) {
    struct Case {
        float alpha;
        float beta;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Ordinary shapes, shapes below 1 (the boosted branch), and shapes that
    // cannot be shapes at all: none of them may give NaN.
    const Case cases[] = {{2, 2},  {0.5f, 0.5f}, {1, 1},  {0.01f, 3}, {30, 1}, {0, 2},
                          {-1, 2}, {0, 0},       {-3, -3}, {nan, 1},  {1, nan}};
    TrackedRandom random(11);
    for (const auto& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const float v = Qry::SampleAlphaBetaValue(c.alpha, c.beta, &random);
            // NaN is ruled out first because it fails every ordered comparison, and the range
            // checks below would then report it misleadingly. The shapes are printed to tell which
            // case failed.
            ASSERT_FALSE(std::isnan(v)) << c.alpha << ", " << c.beta;
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            const float stretched = Qry::SampleAlphaBetaMinMaxRangeValue(10, 20, c.alpha, c.beta, &random);
            ASSERT_GE(stretched, 10.0f);
            ASSERT_LE(stretched, 20.0f);
        }
    }
}

TEST(AlphaBetaSamplingTest, BothShapesAtZeroGiveTheMiddle) {
    TrackedRandom random(5);
    EXPECT_FLOAT_EQ(Qry::SampleAlphaBetaValue(0, 0, &random), 0.5f);
}

TEST(AlphaBetaSamplingTest, MeansFollowTheShapes) {
    TrackedRandom random(8);
    for (float shape : {0.5f, 1.0f, 3.0f, 9.0f}) {
        double sum = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) sum += Qry::SampleGamma(shape, &random);
        // A gamma variable of unit scale has its shape as its mean. The tolerance grows with the
        // shape, from 0.05 at 0.5 to 0.56 at 9, because the spread grows too.
        EXPECT_NEAR(sum / n, shape, 0.06 * shape + 0.02) << "gamma mean of shape " << shape;
    }
    double sum = 0;
    for (int i = 0; i < 20000; ++i) sum += Qry::SampleAlphaBetaValue(2, 6, &random);
    // The mean of a beta distribution is alpha / (alpha + beta), here 2 / 8 = 0.25.
    EXPECT_NEAR(sum / 20000, 0.25, 0.01);
}

TEST(AlphaBetaSamplingTest, AGivenGeneratorMakesSamplesReproducible) {
    TrackedRandom a(31);
    TrackedRandom b(31);
    const AlphaBetaMinMaxRatioDataModel model{5, 50, 0.7f, 2.5f};
    for (int i = 0; i < 100; ++i) ASSERT_EQ(model.Sample(&a), model.Sample(&b));
    // Equal counts mean that both generators stand at the same place in their sequence, so later
    // draws agree as well.
    EXPECT_EQ(a.InvocationCount(), b.InvocationCount());
}

TEST(AlphaBetaSamplingTest, ModelsReadTheirShapes) {
    const auto model = test::ReadJson<AlphaBetaRatioDataModel>(R"({"alpha": 2.5, "beta": 0.5})");
    EXPECT_EQ(model.alpha, 2.5f);
    EXPECT_EQ(model.beta, 0.5f);
    const auto ranged = test::ReadJson<AlphaBetaMinMaxRatioDataModel>(R"({"min": 1, "max": 3})");
    EXPECT_EQ(ranged.min, 1.0f);
    EXPECT_EQ(ranged.max, 3.0f);
    EXPECT_EQ(ranged.alpha, 0.0f);
    // Pins the order of the members and the decimal point in whole numbers, and shows that shapes
    // missing from the input are written as 0.
    EXPECT_EQ(test::WriteJson(ranged), R"({"min":1.0,"max":3.0,"alpha":0.0,"beta":0.0})");
}

}  // namespace
}  // namespace lexiburst
