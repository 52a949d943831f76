#pragma once

#include <span>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"

namespace engine {

struct LineVertex {
    Vector3 position;  // in the world
    Color color;
    // Texture coordinates: u runs 0 … 1 from the first point to the last by
    // distance, v from 0 on the line's left edge to 1 on its right (0.5 on
    // the line itself), so a texture stretches along and lies across it.
    Vector2 uv;
};

// Triangles (three indices each) over the vertices, in the order they draw.
struct LineMesh {
    std::vector<LineVertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// How a line looks along its length: width and colour run from the start
// values at the first point to the end values at the last, by distance, or
// follow a width curve and a colour gradient over 0 … 1 of the length.
struct LineStyle {
    const AnimationCurve* widthCurve = nullptr;  // replaces the start and end widths
    const Gradient* colorGradient = nullptr;     // replaces the start and end colours
    Color tint = Color::white();                 // multiplies the colour
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Round corners and ends: that many extra triangles per corner or end;
    // 0 gives mitred corners and square ends.
    int cornerVertices = 0;
    int capVertices = 0;
    bool loop = false;  // joins the last point back to the first
};

// The line through the points as a strip of quads in the x-y plane, with its
// corners and caps. Fewer than two points give nothing. out is cleared
// first and keeps its storage, so a caller that reuses it does not allocate
// once warm.
void BuildLineMesh(std::span<const Vector3> points, const LineStyle& style, LineMesh& out);

}  // namespace engine
