#include "engine/media/line_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

Vector3 Unit(Vector3 v) {
    const float length = std::hypot(v.x, v.y);
    return length > 1e-6f ? Vector3{v.x / length, v.y / length, 0.0f} : Vector3{1.0f, 0.0f, 0.0f};
}

// Left of the direction, in the plane.
Vector3 LeftOf(Vector3 direction) { return {-direction.y, direction.x, 0.0f}; }

struct Station {
    Vector3 at;
    float halfWidth;
    Color color;
    float t = 0.0f;  // how far along the line, 0 … 1
};

int Push(LineMesh& out, Vector3 at, Color color, Vector2 uv = {}) {
    out.vertices.push_back({at, color, uv});
    return static_cast<int>(out.vertices.size()) - 1;
}

// v across the line: 0 on the left edge, 1 on the right.
constexpr float kLeftV = 0.0f;
constexpr float kRightV = 1.0f;
constexpr float kCenterV = 0.5f;

void Quad(LineMesh& out, int a, int b, int c, int d) {
    for (int k : {a, b, c, c, d, a}) out.indices.push_back(k);
}

// Triangles around the station from an offset direction, turning by sweep
// radians (counter-clockwise when positive); the ring lies on the edge whose
// v is ringV.
void Fan(LineMesh& out, const Station& s, Vector3 from, float sweep, int steps, float ringV) {
    const float a0 = std::atan2(from.y, from.x);
    const int center = Push(out, s.at, s.color, {s.t, kCenterV});
    int previous = -1;
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const int ring =
            Push(out, s.at + Vector3{std::cos(a), std::sin(a), 0.0f} * s.halfWidth, s.color, {s.t, ringV});
        if (previous >= 0) {
            out.indices.push_back(center);
            out.indices.push_back(previous);
            out.indices.push_back(ring);
        }
        previous = ring;
    }
}

float WidthAt(const LineStyle& style, float t) {
    const float width = style.widthCurve ? style.widthCurve->Evaluate(t)
                                         : style.startWidth + (style.endWidth - style.startWidth) * t;
    return std::max(0.0f, width * style.widthMultiplier);
}

Color ColorAt(const LineStyle& style, float t) {
    const Color c = style.colorGradient ? style.colorGradient->Evaluate(t) : Color::Lerp(style.startColor, style.endColor, t);
    return {c.r * style.tint.r, c.g * style.tint.g, c.b * style.tint.b, c.a * style.tint.a};
}

// The short way round from one direction to another.
float Sweep(Vector3 from, Vector3 to) {
    float sweep = std::atan2(to.y, to.x) - std::atan2(from.y, from.x);
    while (sweep > kPi) sweep -= 2.0f * kPi;
    while (sweep < -kPi) sweep += 2.0f * kPi;
    return sweep;
}

}  // namespace

void BuildLineMesh(std::span<const Vector3> points, const LineStyle& style, LineMesh& out) {
    out.Clear();
    const int n = static_cast<int>(points.size());
    if (n < 2) return;
    const bool loop = style.loop && n >= 3;
    const int stationCount = loop ? n + 1 : n;  // a loop ends where it began
    auto point = [&](int i) { return points[static_cast<std::size_t>(i % n)]; };

    float total = 0.0f;
    for (int i = 1; i < stationCount; ++i) total += Vector3::Distance(point(i), point(i - 1));
    // Distances are walked again below; small lines never need a buffer for them.
    float walked = 0.0f;
    auto stationAt = [&](int i) {
        if (i > 0) walked += Vector3::Distance(point(i), point(i - 1));
        const float t = total > 0.0f ? walked / total : static_cast<float>(i) / static_cast<float>(stationCount - 1);
        return Station{point(i), WidthAt(style, t) * 0.5f, ColorAt(style, t), t};
    };
    auto directionInto = [&](int i) {  // of the segment ending at station i
        if (i == 0) return loop ? Unit(point(0) - point(n - 1)) : Unit(point(1) - point(0));
        return Unit(point(i) - point(i - 1));
    };
    auto directionOutOf = [&](int i) {  // of the segment starting at station i
        if (i == stationCount - 1) return loop ? Unit(point(1) - point(0)) : Unit(point(i) - point(i - 1));
        return Unit(point(i + 1) - point(i));
    };

    if (style.cornerVertices <= 0) {
        // One shared pair of vertices per point, pushed out along the mitre.
        for (int i = 0; i < stationCount; ++i) {
            const Station s = stationAt(i);
            const Vector3 in = directionInto(i), outDir = directionOutOf(i);
            const Vector3 normal = LeftOf(in);
            const Vector3 mitre = LeftOf(Unit(in + outDir));
            // Sharp turns would push the mitre far out: cap it at twice the width.
            const float stretch = 1.0f / std::max(0.25f, mitre.x * normal.x + mitre.y * normal.y);
            const int left = Push(out, s.at + mitre * (s.halfWidth * stretch), s.color, {s.t, kLeftV});
            const int right = Push(out, s.at - mitre * (s.halfWidth * stretch), s.color, {s.t, kRightV});
            if (i > 0) Quad(out, left - 2, left, right, right - 2);
        }
    } else {
        // A quad per segment, rounded on the outer side of each corner.
        Station previous = stationAt(0);
        for (int i = 1; i < stationCount; ++i) {
            const Station s = stationAt(i);
            const Vector3 normal = LeftOf(Unit(s.at - previous.at));
            const int a = Push(out, previous.at + normal * previous.halfWidth, previous.color, {previous.t, kLeftV});
            const int b = Push(out, s.at + normal * s.halfWidth, s.color, {s.t, kLeftV});
            const int c = Push(out, s.at - normal * s.halfWidth, s.color, {s.t, kRightV});
            const int d = Push(out, previous.at - normal * previous.halfWidth, previous.color, {previous.t, kRightV});
            Quad(out, a, b, c, d);
            const bool corner = i < stationCount - 1 || loop;
            if (corner) {
                const Vector3 in = Unit(s.at - previous.at), next = directionOutOf(i);
                const float turn = in.x * next.y - in.y * next.x;  // > 0: turning left, the outside is right
                const float side = turn > 0.0f ? -1.0f : 1.0f;
                Fan(out, s, LeftOf(in) * side, Sweep(LeftOf(in) * side, LeftOf(next) * side), style.cornerVertices,
                    side > 0.0f ? kLeftV : kRightV);
            }
            previous = s;
        }
    }

    if (!loop && style.capVertices > 0) {
        // Turning the left side a half turn counter-clockwise passes behind
        // the start; clockwise passes ahead of the end.
        walked = 0.0f;
        Fan(out, stationAt(0), LeftOf(directionOutOf(0)), kPi, style.capVertices, kCenterV);
        const Station last{point(n - 1), WidthAt(style, 1.0f) * 0.5f, ColorAt(style, 1.0f), 1.0f};
        Fan(out, last, LeftOf(directionInto(n - 1)), -kPi, style.capVertices, kCenterV);
    }
}

}  // namespace engine
