/*
 * Draws a random start point and direction for one particle from a shape's settings.
 * SampleParticleShape picks both in the shape's own frame, leaving meshes to FromMesh and sprites
 * to FromSprite, then blends in a random direction and last applies the shape's scale, turn and
 * offset. All randomness comes from the caller's generator, so adding, dropping or reordering
 * draws changes what a given generator state yields.
 */
#include "engine/media/particle_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

Vector3 Direction(float degrees) {
    const float r = degrees * kPi / 180.0f;
    return {std::cos(r), std::sin(r), 0.0f};
}

// The fallback serves vectors too short to divide by, such as an even blend of two opposite
// directions.
Vector3 Normalized(Vector3 v, Vector3 fallback) {
    const float length = v.magnitude();
    return length > 1e-6f ? v / length : fallback;
}

// Radius fraction for an even spread over a disc or ring: 1 - thickness is
// the hollow part.
float DiscRadius(float radius, float thickness, RandomGenerator& random) {
    const float inner = std::clamp(1.0f - thickness, 0.0f, 1.0f);
    // Area grows with the square of the radius, so the draw is uniform in the squared radius. With
    // radius 2 and thickness 0.5, inner is 0.5; a draw of 0.5 gives u = 0.25 + 0.75 * 0.5 = 0.625
    // and a radius of about 1.58.
    const float u = inner * inner + (1.0f - inner * inner) * random.Value();
    return radius * std::sqrt(u);
}

ParticleShapeSample FromMesh(const ParticleShapeMesh& mesh, RandomGenerator& random) {
    const auto& v = mesh.vertices;
    const auto& tri = mesh.triangles;
    const int triangleCount = static_cast<int>(tri.size() / 3);
    auto valid = [&](int t) {
        for (int k = 0; k < 3; ++k)
            if (tri[3 * t + k] < 0 || tri[3 * t + k] >= static_cast<int>(v.size())) return false;
        return true;
    };
    auto area = [&](int t) {
        // A triangle with an index outside the vertex list weighs nothing, and its vertices are
        // not read here.
        if (!valid(t)) return 0.0f;
        const Vector3 a = v[tri[3 * t]], b = v[tri[3 * t + 1]], c = v[tri[3 * t + 2]];
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    };
    float total = 0.0f;
    for (int t = 0; t < triangleCount; ++t) total += area(t);
    // A mesh without any area returns this sample as it is: the origin and a random direction,
    // like a point.
    ParticleShapeSample sample{{}, Direction(random.Range(0.0f, 360.0f))};
    if (total <= 0.0f) return sample;
    // Bigger triangles get more particles, so the spread is even over the mesh.
    float pick = random.Value() * total;
    int chosen = triangleCount - 1;
    for (int t = 0; t < triangleCount; ++t) {
        // With areas 1 and 3 and a draw of 0.5, pick starts at 2, drops to 1 after the first
        // triangle and to -2 at the second, which is chosen.
        pick -= area(t);
        // The area test passes over empty triangles when the draw is exactly 0.
        if (pick <= 0.0f && area(t) > 0.0f) {
            chosen = t;
            break;
        }
    }
    float s = random.Value(), r = random.Value();
    // Two free fractions cover a parallelogram; its far half is folded back onto the triangle, so
    // 0.75 and 0.5 become 0.25 and 0.5.
    if (s + r > 1.0f) {
        s = 1.0f - s;
        r = 1.0f - r;
    }
    const Vector3 a = v[tri[3 * chosen]], b = v[tri[3 * chosen + 1]], c = v[tri[3 * chosen + 2]];
    sample.position = a + (b - a) * s + (c - a) * r;
    return sample;
}

// A point where the sprite's picture is: a few tries for a pixel that is not
// transparent, else anywhere in its box (a sprite without pixels is all box).
Vector3 FromSprite(const Sprite& sprite, RandomGenerator& random) {
    constexpr int kTries = 16;
    float u = random.Value(), v = random.Value();
    const Texture2D* texture = sprite.texture.get();
    if (texture && texture->hasPixels() && sprite.rect.width > 0.0f && sprite.rect.height > 0.0f) {
        // At most 15 pixels are tested. After the last miss the fresh draw is used untested, so a
        // mostly transparent sprite can still emit from a clear spot.
        for (int attempt = 1; attempt < kTries; ++attempt) {
            const int x = static_cast<int>(sprite.rect.x + u * sprite.rect.width);
            const int y = static_cast<int>(sprite.rect.y + v * sprite.rect.height);
            if (texture->GetPixel32(x, y).a > 0) break;
            u = random.Value();
            v = random.Value();
        }
    }
    // The fractions that hit the pixel are reused to place the point in the sprite's bounds.
    const Bounds box = sprite.bounds();
    const Vector3 lo = box.min(), hi = box.max();
    return {lo.x + u * (hi.x - lo.x), lo.y + v * (hi.y - lo.y), 0.0f};
}

}  // namespace

ParticleShapeSample SampleParticleShape(const ParticleShapeModule& shape, RandomGenerator& random) {
    // Box and Edge set no direction of their own and keep this forward one.
    ParticleShapeSample sample{{}, {0.0f, 1.0f, 0.0f}};
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Point:
            sample.direction = Direction(random.Range(0.0f, 360.0f));
            break;
        case ParticleSystemShapeType::Circle: {
            const float angle = random.Value() * std::clamp(shape.arc, 0.0f, 360.0f);
            sample.direction = Direction(angle);
            sample.position = sample.direction * DiscRadius(shape.radius, shape.radiusThickness, random);
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // The base is a segment across forward; particles lean outwards
            // with how far from its middle they start.
            const float inner = std::clamp(1.0f - shape.radiusThickness, 0.0f, 1.0f);
            const float side = random.Value() < 0.5f ? -1.0f : 1.0f;
            // Thickness 0 makes inner 1, so particles start only at the two ends of the segment.
            const float across = side * (inner + (1.0f - inner) * random.Value());
            const float spread = std::clamp(shape.angle, 0.0f, 90.0f);
            sample.position = {shape.radius * across, 0.0f, 0.0f};
            // Angles count from +x, so 90 is forward. With a spread of 25, the right end (across
            // 1) flies at 65 degrees and the left end (across -1) at 115.
            sample.direction = Direction(90.0f - across * spread);
            break;
        }
        case ParticleSystemShapeType::Box:
            sample.position = {random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), 0.0f};
            break;
        case ParticleSystemShapeType::Edge:
            sample.position = {random.Range(-shape.radius, shape.radius), 0.0f, 0.0f};
            break;
        case ParticleSystemShapeType::Sprite:
            if (shape.sprite) sample.position = FromSprite(*shape.sprite, random);
            sample.direction = Direction(random.Range(0.0f, 360.0f));
            break;
        case ParticleSystemShapeType::Mesh:
            if (shape.mesh) sample = FromMesh(*shape.mesh, random);
            else sample.direction = Direction(random.Range(0.0f, 360.0f));
            break;
    }
    if (shape.randomDirectionAmount > 0.0f) {
        const Vector3 wild = Direction(random.Range(0.0f, 360.0f));
        sample.direction = Normalized(Vector3::Lerp(sample.direction, wild, std::clamp(shape.randomDirectionAmount, 0.0f, 1.0f)),
                                      wild);
    }
    // The shape's own placement: scale, turn about z, then move.
    const float turn = shape.rotation.z * kPi / 180.0f;
    const float c = std::cos(turn), s = std::sin(turn);
    const Vector3 scaled = Vector3::Scale(sample.position, shape.scale);
    sample.position = Vector3{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c, scaled.z} + shape.position;
    const Vector3 d = sample.direction;
    // The direction is turned but not scaled or moved: a 90 degree turn takes +y to -x, while a
    // stretched shape keeps its original directions.
    sample.direction = Normalized({d.x * c - d.y * s, d.x * s + d.y * c, d.z}, {0.0f, 1.0f, 0.0f});
    return sample;
}

}  // namespace engine
