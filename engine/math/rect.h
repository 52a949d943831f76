/*
 * Describes a rectangle by corner and size and derives its edges, centre and corners from those on
 * each call, so nothing can fall out of step.
 */
#pragma once

#include "engine/math/vector.h"

namespace engine {

// An axis-aligned rectangle from its minimum corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    // All four edges count as inside: a rectangle at (0, 0) sized 10 by 5 contains (10, 5), and
    // two rectangles sharing an edge both contain its points.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

}  // namespace engine
