#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/vector.h"

namespace engine {

class Sprite;

enum class ParticleSystemShapeType { Point, Circle, Cone, Box, Edge, Sprite, Mesh };

// Triangles to emit from, in the system's own space (for instance the glyph
// quads of a text): three indices per triangle.
struct ParticleShapeMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

// Where new particles start and which way they fly. The game is flat: every
// shape lies in the x-y plane, and "forward" (cone, box, edge) is +y.
struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    // 1 emits from the whole area, 0 from its rim only.
    float radiusThickness = 1.0f;
    float angle = 25.0f;  // degrees off forward, for the cone
    float arc = 360.0f;   // degrees of the circle that emit, from +x counter-clockwise
    // 0 keeps the shape's direction, 1 a fully random one.
    float randomDirectionAmount = 0.0f;
    // The shape's own placement inside the system.
    Vector3 position;
    Vector3 rotation;  // degrees; only z turns the flat shape
    Vector3 scale = Vector3::one();
    std::shared_ptr<const ParticleShapeMesh> mesh;
    std::shared_ptr<const engine::Sprite> sprite;
};

struct ParticleShapeSample {
    Vector3 position;   // in the system's space
    Vector3 direction;  // unit length, in the system's space
};

// One start point and direction, drawn from the generator. A shape that
// cannot emit (a mesh with no triangles, no sprite) behaves as a point.
ParticleShapeSample SampleParticleShape(const ParticleShapeModule& shape, RandomGenerator& random);

}  // namespace engine
