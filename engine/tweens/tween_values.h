#pragma once

#include <cmath>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine::tween_values {

// What a value tween needs of its value type: a mix that is exact at both
// ends whatever the rounding in between, a distance for speed-based
// durations, an offset (relative end values, Incremental loops) and a
// rounding to whole numbers (snapping).

inline float Mix(float a, float b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}
inline Vector2 Mix(Vector2 a, Vector2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
inline Vector3 Mix(Vector3 a, Vector3 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)}; }
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
inline Quaternion Mix(Quaternion a, Quaternion b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return Quaternion::SlerpUnclamped(a, b, t);
}

inline float Gap(float a, float b) { return std::fabs(b - a); }
inline float Gap(Vector2 a, Vector2 b) { return (b - a).magnitude(); }
inline float Gap(Vector3 a, Vector3 b) { return (b - a).magnitude(); }
inline float Gap(Color a, Color b) {
    const float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}
inline float Gap(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
// An offset rotation turns about the start's own axes.
inline Quaternion Add(Quaternion a, Quaternion b) { return (a * b).normalized(); }

inline float Change(float a, float b) { return b - a; }
inline Vector2 Change(Vector2 a, Vector2 b) { return b - a; }
inline Vector3 Change(Vector3 a, Vector3 b) { return b - a; }
inline Color Change(Color a, Color b) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
inline Quaternion Change(Quaternion a, Quaternion b) { return Quaternion::Inverse(a) * b; }

inline float Snap(float v) { return std::round(v); }
inline Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
inline Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
inline Color Snap(Color v) { return v; }  // colour channels are fractions: nothing to round
inline Quaternion Snap(Quaternion v) { return v; }

}  // namespace engine::tween_values
