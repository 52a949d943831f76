/*
 * Computes the easing curves and finds them by enumeration value. Most families have one formula,
 * the In curve, from which the templates derive the other two. The formula is a template argument
 * rather than a captured value, so each derived curve stays a plain function whose address fits
 * the lookup table. Sine writes out all three of its curves, and elastic and bounce start from
 * Out.
 */
#include "foundation/math/ease_utils.h"

#include <array>
#include <cmath>
#include <numbers>

namespace lexiburst {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far InBack dips below 0 before it rises: to about -0.1 near t = 0.42, crossing 0 again
// near t = 0.63.
constexpr float kBackOvershoot = 1.70158f;

// Every family is built from its In curve: Out mirrors it, InOut joins the
// two halves at 0.5.
template <float (*In)(float)>
float OutOf(float t) {
    // Half a turn about (0.5, 0.5): for InQuad, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - In(1.0f - t);
}

template <float (*In)(float)>
float InOutOf(float t) {
    // Each half runs In at double speed and half height, and they meet because In(1) is 1. For
    // InQuad, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? In(2.0f * t) / 2.0f : 1.0f - In(2.0f * (1.0f - t)) / 2.0f;
}

}  // namespace

float EaseUtils::Linear(float t) { return t; }

float EaseUtils::InQuad(float t) { return t * t; }
float EaseUtils::OutQuad(float t) { return OutOf<InQuad>(t); }
float EaseUtils::InOutQuad(float t) { return InOutOf<InQuad>(t); }

float EaseUtils::InCubic(float t) { return t * t * t; }
float EaseUtils::OutCubic(float t) { return OutOf<InCubic>(t); }
float EaseUtils::InOutCubic(float t) { return InOutOf<InCubic>(t); }

float EaseUtils::InQuart(float t) { return t * t * t * t; }
float EaseUtils::OutQuart(float t) { return OutOf<InQuart>(t); }
float EaseUtils::InOutQuart(float t) { return InOutOf<InQuart>(t); }

float EaseUtils::InQuint(float t) { return t * t * t * t * t; }
float EaseUtils::OutQuint(float t) { return OutOf<InQuint>(t); }
float EaseUtils::InOutQuint(float t) { return InOutOf<InQuint>(t); }

float EaseUtils::InSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float EaseUtils::OutSine(float t) { return std::sin(t * kPi / 2.0f); }
// The same curve as InOutOf<InSine>, with a single cosine and no branch.
float EaseUtils::InOutSine(float t) { return -(std::cos(kPi * t) - 1.0f) / 2.0f; }

// Starts at 2^-10, not at 0: the curve is a pure exponential.
float EaseUtils::InExpo(float t) { return std::exp2(10.0f * (t - 1.0f)); }
// Starts at 0 but ends at 1 - 2^-10, so a tween that needs the exact end value has to set it
// itself.
float EaseUtils::OutExpo(float t) { return OutOf<InExpo>(t); }
float EaseUtils::InOutExpo(float t) { return InOutOf<InExpo>(t); }

// Beyond -1 to 1 the root's argument is negative and the result is NaN.
float EaseUtils::InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float EaseUtils::OutCirc(float t) { return OutOf<InCirc>(t); }
float EaseUtils::InOutCirc(float t) { return InOutOf<InCirc>(t); }

// The elastic family is defined from its Out curve.
float EaseUtils::OutElastic(float t) {
    // The sine's period is 0.3 and its shift a quarter of that, so at t = 0 it is -1 and cancels
    // the 1: the curve starts at 0.
    return std::exp2(-10.0f * t) * std::sin((t - 0.075f) * (2.0f * kPi) / 0.3f) + 1.0f;
}
float EaseUtils::InElastic(float t) { return 1.0f - OutElastic(1.0f - t); }
float EaseUtils::InOutElastic(float t) { return InOutOf<InElastic>(t); }

float EaseUtils::InBack(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }
float EaseUtils::OutBack(float t) { return OutOf<InBack>(t); }
float EaseUtils::InOutBack(float t) { return InOutOf<InBack>(t); }

// So is the bounce family.
float EaseUtils::OutBounce(float t) {
    // k is 2.75 squared, so the first arc reaches 1 exactly at t = 1 / 2.75, where the second
    // takes over.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        const float u = t - 1.5f / 2.75f;
        // The added constant is the arc's lowest point. At both ends u is 0.5 / 2.75 in size, so k
        // * u * u is 0.25 and the arc meets its neighbours at 1; the later arcs follow the same
        // pattern.
        return k * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        const float u = t - 2.25f / 2.75f;
        return k * u * u + 0.9375f;
    }
    const float u = t - 2.625f / 2.75f;
    return k * u * u + 0.984375f;
}
float EaseUtils::InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float EaseUtils::InOutBounce(float t) { return InOutOf<InBounce>(t); }

EaseUtils::EaseFunction EaseUtils::GetEaseFunction(EaseType type) {
    // Indexed by the enumeration's value, so the order here must match EaseType: 22 has to be
    // InElastic. Too few entries for the stated size would still compile and leave null pointers
    // at the end.
    static constexpr std::array<EaseFunction, 31> kCurves = {
        Linear,     InQuad,     OutQuad,      InOutQuad,  InCubic,   OutCubic,  InOutCubic, InQuart,
        OutQuart,   InOutQuart, InQuint,      OutQuint,   InOutQuint, InSine,   OutSine,    InOutSine,
        InExpo,     OutExpo,    InOutExpo,    InCirc,     OutCirc,   InOutCirc, InElastic,  OutElastic,
        InOutElastic, InBack,   OutBack,      InOutBack,  InBounce,  OutBounce, InOutBounce};
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(kCurves.size())) return Linear;
    return kCurves[static_cast<std::size_t>(index)];
}

}  // namespace lexiburst
