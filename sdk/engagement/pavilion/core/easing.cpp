/*
 * Computes easing curves that carry start to end as value runs from 0 to 1. Easing::Ease is the
 * checked way in: it finds the curve by type in a table, clamps the input and runs the curve from
 * 0 to 1. The curves can also be called directly, and then the caller has to keep value within
 * what the formula allows. Apart from the sine one, the in-out curves join two halves at value
 * 0.5, where both give the middle of the range. Results are not clamped, so back, elastic and
 * spring curves can leave the range.
 */
#include "sdk/engagement/pavilion/core/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace bfn::pavilion {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The larger this is, the further the back curves swing past an end; this value gives about 10 %
// of the range.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
// A quarter period puts the wave at -1 for u = 0, which lets the elastic curves join their start,
// middle or end without a jump.
constexpr float kElasticShift = kElasticPeriod / 4.0f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Plain multiplication keeps the sign of a negative base under an odd exponent, which the out
// curves rely on. An exponent of 0 gives 1.
float Pow(float base, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

float Exp2(float exponent) { return std::pow(2.0f, exponent); }

float ElasticWave(float u) { return std::sin((u - kElasticShift) * (2.0f * kPi) / kElasticPeriod); }

// The power family: n is the exponent.
float PowerIn(float start, float end, float value, int n) { return (end - start) * Pow(value, n) + start; }

// u runs from -1 to 0, so its power is negative for an odd n and positive for an even one, hence
// two forms. At value 0.5 the cube gives -0.125 + 1 = 0.875 and the fourth power -(0.0625 - 1) =
// 0.9375.
float PowerOut(float start, float end, float value, int n) {
    const float c = end - start;
    const float u = value - 1.0f;
    return n % 2 == 1 ? c * (Pow(u, n) + 1.0f) + start : -c * (Pow(u, n) - 1.0f) + start;
}

// d is value doubled and stays below 1 here; at 1 the curve would have covered half the range. The
// square at value 0.25 has d = 0.5 and gives 0.25 / 2 = 0.125.
float PowerInOutFirstHalf(float start, float end, float d, int n) {
    return (end - start) / 2.0f * Pow(d, n) + start;
}

}  // namespace

float EasingFunction::Linear(float start, float end, float value) { return start + (end - start) * Clamp01(value); }

float EasingFunction::EaseInQuad(float start, float end, float value) { return PowerIn(start, end, value, 2); }
float EasingFunction::EaseOutQuad(float start, float end, float value) {
    // The expanded form of 1 - (1 - value)^2: value 0.5 gives -0.5 * -1.5 = 0.75.
    return -(end - start) * value * (value - 2.0f) + start;
}
float EasingFunction::EaseInOutQuad(float start, float end, float value) {
    const float d = value * 2.0f;
    if (d < 1.0f) return PowerInOutFirstHalf(start, end, d, 2);
    // Shifted by 1, not by 2 as in the higher powers, because the formula below is the expanded
    // one. Value 0.75 gives u = 0.5 and 1.75 / 2 = 0.875.
    const float u = d - 1.0f;
    return -(end - start) / 2.0f * (u * (u - 2.0f) - 1.0f) + start;
}

float EasingFunction::EaseInCubic(float start, float end, float value) { return PowerIn(start, end, value, 3); }
float EasingFunction::EaseOutCubic(float start, float end, float value) { return PowerOut(start, end, value, 3); }
float EasingFunction::EaseInOutCubic(float start, float end, float value) {
    const float d = value * 2.0f;
    if (d < 1.0f) return PowerInOutFirstHalf(start, end, d, 3);
    // u runs from -1 to 0. Value 0.75 gives (-0.125 + 2) / 2 = 0.9375, the mirror of 0.0625 at
    // value 0.25.
    const float u = d - 2.0f;
    return (end - start) / 2.0f * (Pow(u, 3) + 2.0f) + start;
}

float EasingFunction::EaseInQuart(float start, float end, float value) { return PowerIn(start, end, value, 4); }
float EasingFunction::EaseOutQuart(float start, float end, float value) { return PowerOut(start, end, value, 4); }
float EasingFunction::EaseInOutQuart(float start, float end, float value) {
    const float d = value * 2.0f;
    if (d < 1.0f) return PowerInOutFirstHalf(start, end, d, 4);
    const float u = d - 2.0f;
    // An even power loses the sign of u, hence the leading minus and the -2: value 0.75 gives
    // -(0.0625 - 2) / 2 = 0.96875.
    return -(end - start) / 2.0f * (Pow(u, 4) - 2.0f) + start;
}

float EasingFunction::EaseInQuint(float start, float end, float value) { return PowerIn(start, end, value, 5); }
float EasingFunction::EaseOutQuint(float start, float end, float value) { return PowerOut(start, end, value, 5); }
float EasingFunction::EaseInOutQuint(float start, float end, float value) {
    const float d = value * 2.0f;
    if (d < 1.0f) return PowerInOutFirstHalf(start, end, d, 5);
    const float u = d - 2.0f;
    return (end - start) / 2.0f * (Pow(u, 5) + 2.0f) + start;
}

float EasingFunction::EaseInSine(float start, float end, float value) {
    const float c = end - start;
    // A quarter of a cosine wave turned over, slow at first: value 0.5 gives 1 - 0.707 = 0.293.
    return -c * std::cos(value * (kPi / 2.0f)) + c + start;
}
float EasingFunction::EaseOutSine(float start, float end, float value) {
    return (end - start) * std::sin(value * (kPi / 2.0f)) + start;
}
float EasingFunction::EaseInOutSine(float start, float end, float value) {
    // Half a cosine wave covers both halves in one formula; at value 0.5 the cosine is 0 and the
    // result is the middle.
    return -(end - start) / 2.0f * (std::cos(kPi * value) - 1.0f) + start;
}

// No special case at the ends: the curves stop 2^-10 short of them.
float EasingFunction::EaseInExpo(float start, float end, float value) {
    // Value 1 gives exactly end, while value 0 still lies about 0.001 of the range away from
    // start.
    return (end - start) * Exp2(10.0f * (value - 1.0f)) + start;
}
float EasingFunction::EaseOutExpo(float start, float end, float value) {
    return (end - start) * (1.0f - Exp2(-10.0f * value)) + start;
}
float EasingFunction::EaseInOutExpo(float start, float end, float value) {
    const float c = end - start;
    const float d = value * 2.0f;
    // Halving the curve halves its gap as well: value 0 lies 2^-11 of the range from start, about
    // 0.0005, and value 1 as far from end.
    if (d < 1.0f) return c / 2.0f * Exp2(10.0f * (d - 1.0f)) + start;
    const float u = d - 1.0f;
    return c / 2.0f * (2.0f - Exp2(-10.0f * u)) + start;
}

float EasingFunction::EaseInCirc(float start, float end, float value) {
    // The root needs value within -1..1 and is NaN beyond. At value 0.6 it is 0.8, so 0.2 of the
    // range is covered.
    return -(end - start) * (std::sqrt(1.0f - value * value) - 1.0f) + start;
}
float EasingFunction::EaseOutCirc(float start, float end, float value) {
    const float u = value - 1.0f;
    // The shift moves the allowed values to 0..2. Value 0.4 gives u = -0.6 and a root of 0.8.
    return (end - start) * std::sqrt(1.0f - u * u) + start;
}
float EasingFunction::EaseInOutCirc(float start, float end, float value) {
    const float c = end - start;
    const float d = value * 2.0f;
    if (d < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - d * d) - 1.0f) + start;
    const float u = d - 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - u * u) + 1.0f) + start;
}

float EasingFunction::Spring(float start, float end, float value) {
    // Clamped first because 1 - w is raised to a fractional power, which is NaN for a negative
    // base.
    const float w = Clamp01(value);
    // The sine speeds up with w while the power of 1 - w damps it to nothing at w = 1, so both
    // ends are met. In between the curve passes the end: w = 0.5 gives about 1.05.
    const float shaped =
        (std::sin(w * kPi * (0.2f + 2.5f * w * w * w)) * std::pow(1.0f - w, 2.2f) + w) * (1.0f + 1.2f * (1.0f - w));
    return start + (end - start) * shaped;
}

float EasingFunction::EaseOutBounce(float start, float end, float value) {
    const float c = end - start;
    // Four parabolas, with 7.5625 = 2.75^2, that reach the full range where they meet. At value 2
    // / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375, both 1, so changing one
    // constant alone tears the curve.
    if (value < 1.0f / 2.75f) return c * (7.5625f * value * value) + start;
    if (value < 2.0f / 2.75f) {
        const float u = value - 1.5f / 2.75f;
        return c * (7.5625f * u * u + 0.75f) + start;
    }
    // This one boundary is compared in double precision.
    if (static_cast<double>(value) < 2.5 / 2.75) {
        const float u = value - 2.25f / 2.75f;
        return c * (7.5625f * u * u + 0.9375f) + start;
    }
    const float u = value - 2.625f / 2.75f;
    return c * (7.5625f * u * u + 0.984375f) + start;
}
float EasingFunction::EaseInBounce(float start, float end, float value) {
    const float c = end - start;
    // The out curve run backwards and turned over. It is taken from 0 to c so that start is added
    // just once, here.
    return c - EaseOutBounce(0.0f, c, 1.0f - value) + start;
}
float EasingFunction::EaseInOutBounce(float start, float end, float value) {
    const float c = end - start;
    // Both halves are built from 0, so the factor 0.5 scales the distance and leaves start alone.
    if (value < 0.5f) return EaseInBounce(0.0f, c, value * 2.0f) * 0.5f + start;
    return EaseOutBounce(0.0f, c, value * 2.0f - 1.0f) * 0.5f + c * 0.5f + start;
}

float EasingFunction::EaseInBack(float start, float end, float value) {
    const float s = kBackOvershoot;
    // Negative while value is between 0 and s / (s + 1), about 0.63, so the curve backs away
    // first: value 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
    return (end - start) * value * value * ((s + 1.0f) * value - s) + start;
}
float EasingFunction::EaseOutBack(float start, float end, float value) {
    const float s = kBackOvershoot;
    const float u = value - 1.0f;
    return (end - start) * (u * u * ((s + 1.0f) * u + s) + 1.0f) + start;
}
float EasingFunction::EaseInOutBack(float start, float end, float value) {
    const float c = end - start;
    // A half covers half the range, which would shrink the swing to about 5 %; the larger s brings
    // it back to about 10 %.
    const float s = kBackOvershoot * 1.525f;
    const float d = value * 2.0f;
    if (d < 1.0f) return c / 2.0f * (d * d * ((s + 1.0f) * d - s)) + start;
    const float u = d - 2.0f;
    return c / 2.0f * (u * u * ((s + 1.0f) * u + s) + 2.0f) + start;
}

float EasingFunction::EaseInElastic(float start, float end, float value) {
    const float c = end - start;
    // The ends are handled apart because the formula misses start by about 0.0005 of the range at
    // value 0. Exact comparison works for calls through Ease, whose clamping yields exactly 0 or
    // 1.
    if (value == 0.0f) return start;
    if (value == 1.0f) return start + c;
    const float u = value - 1.0f;
    return -(c * Exp2(10.0f * u) * ElasticWave(u)) + start;
}
float EasingFunction::EaseOutElastic(float start, float end, float value) {
    const float c = end - start;
    if (value == 0.0f) return start;
    if (value == 1.0f) return start + c;
    return c * Exp2(-10.0f * value) * ElasticWave(value) + c + start;
}
float EasingFunction::EaseInOutElastic(float start, float end, float value) {
    const float c = end - start;
    if (value == 0.0f) return start;
    const float d = value * 2.0f;
    if (d == 2.0f) return start + c;
    // u is 0 in the middle, where the wave is -1 and both branches give half the range.
    const float u = d - 1.0f;
    if (d < 1.0f) return -0.5f * (c * Exp2(10.0f * u) * ElasticWave(u)) + start;
    return c * Exp2(-10.0f * u) * ElasticWave(u) * 0.5f + c + start;
}

const std::map<EaseType, Easing::Function>& Easing::easeTable() {
    // A local static is initialised once, even with several threads calling. A new EaseType needs
    // a row here, or Ease throws for it.
    static const std::map<EaseType, Function> table{
        {EaseType::Linear, &EasingFunction::Linear},
        {EaseType::EaseInQuad, &EasingFunction::EaseInQuad},
        {EaseType::EaseOutQuad, &EasingFunction::EaseOutQuad},
        {EaseType::EaseInOutQuad, &EasingFunction::EaseInOutQuad},
        {EaseType::EaseInCubic, &EasingFunction::EaseInCubic},
        {EaseType::EaseOutCubic, &EasingFunction::EaseOutCubic},
        {EaseType::EaseInOutCubic, &EasingFunction::EaseInOutCubic},
        {EaseType::EaseInQuart, &EasingFunction::EaseInQuart},
        {EaseType::EaseOutQuart, &EasingFunction::EaseOutQuart},
        {EaseType::EaseInOutQuart, &EasingFunction::EaseInOutQuart},
        {EaseType::EaseInQuint, &EasingFunction::EaseInQuint},
        {EaseType::EaseOutQuint, &EasingFunction::EaseOutQuint},
        {EaseType::EaseInOutQuint, &EasingFunction::EaseInOutQuint},
        {EaseType::EaseInSine, &EasingFunction::EaseInSine},
        {EaseType::EaseOutSine, &EasingFunction::EaseOutSine},
        {EaseType::EaseInOutSine, &EasingFunction::EaseInOutSine},
        {EaseType::EaseInExpo, &EasingFunction::EaseInExpo},
        {EaseType::EaseOutExpo, &EasingFunction::EaseOutExpo},
        {EaseType::EaseInOutExpo, &EasingFunction::EaseInOutExpo},
        {EaseType::EaseInCirc, &EasingFunction::EaseInCirc},
        {EaseType::EaseOutCirc, &EasingFunction::EaseOutCirc},
        {EaseType::EaseInOutCirc, &EasingFunction::EaseInOutCirc},
        {EaseType::Spring, &EasingFunction::Spring},
        {EaseType::EaseInBounce, &EasingFunction::EaseInBounce},
        {EaseType::EaseOutBounce, &EasingFunction::EaseOutBounce},
        {EaseType::EaseInOutBounce, &EasingFunction::EaseInOutBounce},
        {EaseType::EaseInBack, &EasingFunction::EaseInBack},
        {EaseType::EaseOutBack, &EasingFunction::EaseOutBack},
        {EaseType::EaseInOutBack, &EasingFunction::EaseInOutBack},
        {EaseType::EaseInElastic, &EasingFunction::EaseInElastic},
        {EaseType::EaseOutElastic, &EasingFunction::EaseOutElastic},
        {EaseType::EaseInOutElastic, &EasingFunction::EaseInOutElastic},
    };
    return table;
}

float Easing::Ease(EaseType type, float value) {
    const auto& table = easeTable();
    const auto entry = table.find(type);
    if (entry == table.end())
        throw std::out_of_range("EaseType " + std::to_string(static_cast<std::int32_t>(type)) + " has no curve");
    // The input is clamped but not the result: EaseOutBack rises to about 1.1 before it settles at
    // 1.
    return entry->second(0.0f, 1.0f, Clamp01(value));
}

}  // namespace bfn::pavilion
