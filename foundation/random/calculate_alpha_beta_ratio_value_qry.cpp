#include "foundation/random/calculate_alpha_beta_ratio_value_qry.h"

#include <cmath>

#include "foundation/random/random_utils.h"

namespace lexiburst {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kOneThird = 0.33333334f;
constexpr float kTinyShape = 1e-6f;
// Each round accepts with a chance above 95%, so only a broken generator (one
// that repeats a degenerate value) could ever reach this; it must not hang.
constexpr int kMaxRounds = 10000;

}  // namespace

float CalculateAlphaBetaRatioValueQry::SampleGamma(float shape, IRandomGenerator* random) {
    if (!(shape > 0.0f)) shape = kTinyShape;
    if (shape < 1.0f) {
        const float g = SampleGamma(shape + 1.0f, random);
        const float u = RandomUtils::Value01(random);
        return g * std::pow(u, 1.0f / shape);
    }
    const float d = shape - kOneThird;
    const float c = 1.0f / std::sqrt(9.0f * d);
    for (int round = 0; round < kMaxRounds; ++round) {
        const float u1 = RandomUtils::Value01(random);
        const float u2 = RandomUtils::Value01(random);
        // u1 = 0 gives an infinite x; every test below then fails and the
        // round starts again, so no infinity or NaN escapes.
        const float x = std::sqrt(-2.0f * std::log(u1)) * std::cos(kTwoPi * u2);
        float v = 1.0f + c * x;
        if (v <= 0.0f) continue;
        v = v * v * v;
        const float u3 = RandomUtils::Value01(random);
        if (u3 < 1.0f - 0.0331f * x * x * x * x) return d * v;
        if (std::log(u3) < x * x / 2.0f + d * (1.0f - v + std::log(v))) return d * v;
    }
    return d;
}

float CalculateAlphaBetaRatioValueQry::SampleAlphaBetaValue(float alpha, float beta, IRandomGenerator* random) {
    const float x = SampleGamma(alpha, random);
    const float y = SampleGamma(beta, random);
    const float sum = x + y;
    if (!(sum > 0.0f)) return 0.5f;
    const float ratio = x / sum;
    return std::isnan(ratio) ? 0.5f : ratio;
}

float CalculateAlphaBetaRatioValueQry::SampleAlphaBetaMinMaxRangeValue(float min, float max, float alpha,
                                                                        float beta, IRandomGenerator* random) {
    return min + (max - min) * SampleAlphaBetaValue(alpha, beta, random);
}

}  // namespace lexiburst
