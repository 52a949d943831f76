/*
 * Small stateless helpers that take vectors by value and work on their components, so the caller's
 * vector is never changed.
 */
#pragma once

#include <cmath>
#include <optional>

#include "engine/math/vector.h"

namespace lexiburst {

struct Vector2Extensions {
    static bool IsNaN(engine::Vector2 v) { return std::isnan(v.x) || std::isnan(v.y); }
    // Each component truncated toward zero.
    static engine::Vector2Int ToVector2Int(engine::Vector2 v) {
        // 1.9 gives 1 and -1.9 gives -1. The cast is undefined for NaN or a value outside the
        // range of int.
        return {static_cast<int>(v.x), static_cast<int>(v.y)};
    }
};

struct Vector3Extensions {
    // Zero components give infinities.
    static engine::Vector3 Inverse(engine::Vector3 v) { return {1.0f / v.x, 1.0f / v.y, 1.0f / v.z}; }
    // Replaces each component for which a value is given.
    static engine::Vector3 With(engine::Vector3 v, std::optional<float> x = std::nullopt,
                                std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt) {
        // A given 0 still replaces the component; only an absent value keeps the old one.
        return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
    }
    static bool RoughlyEqualsIgnoreZ(engine::Vector3 a, engine::Vector3 b, float tolerance) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        // Comparing squares saves the root, and the limit itself counts: differences 3 and 4 pass
        // for tolerance 5.
        return dx * dx + dy * dy <= tolerance * tolerance;
    }
};

}  // namespace lexiburst
