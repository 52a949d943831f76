#pragma once

#include <cstdint>

namespace lexiburst {

// The easing curves of procedural animation. Each curve maps t (normally in
// [0, 1], never clamped) to progress; every curve is a plain float(float)
// function, so a tween runner can hold one as a pointer.
struct EaseUtils {
    enum class EaseType : std::int32_t {
        Linear = 0,
        InQuad = 1,
        OutQuad = 2,
        InOutQuad = 3,
        InCubic = 4,
        OutCubic = 5,
        InOutCubic = 6,
        InQuart = 7,
        OutQuart = 8,
        InOutQuart = 9,
        InQuint = 10,
        OutQuint = 11,
        InOutQuint = 12,
        InSine = 13,
        OutSine = 14,
        InOutSine = 15,
        InExpo = 16,
        OutExpo = 17,
        InOutExpo = 18,
        InCirc = 19,
        OutCirc = 20,
        InOutCirc = 21,
        InElastic = 22,
        OutElastic = 23,
        InOutElastic = 24,
        InBack = 25,
        OutBack = 26,
        InOutBack = 27,
        InBounce = 28,
        OutBounce = 29,
        InOutBounce = 30,
    };

    using EaseFunction = float (*)(float);

    // The curve of the type; Linear for any value outside the enumeration.
    static EaseFunction GetEaseFunction(EaseType type);
    static float Ease(EaseType type, float t) { return GetEaseFunction(type)(t); }

    static float Linear(float t);
    static float InQuad(float t);
    static float OutQuad(float t);
    static float InOutQuad(float t);
    static float InCubic(float t);
    static float OutCubic(float t);
    static float InOutCubic(float t);
    static float InQuart(float t);
    static float OutQuart(float t);
    static float InOutQuart(float t);
    static float InQuint(float t);
    static float OutQuint(float t);
    static float InOutQuint(float t);
    static float InSine(float t);
    static float OutSine(float t);
    static float InOutSine(float t);
    static float InExpo(float t);
    static float OutExpo(float t);
    static float InOutExpo(float t);
    static float InCirc(float t);
    static float OutCirc(float t);
    static float InOutCirc(float t);
    static float InElastic(float t);
    static float OutElastic(float t);
    static float InOutElastic(float t);
    static float InBack(float t);
    static float OutBack(float t);
    static float InOutBack(float t);
    static float InBounce(float t);
    static float OutBounce(float t);
    static float InOutBounce(float t);
};

}  // namespace lexiburst
