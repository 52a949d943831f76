#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A 2D shape on a scene object for point queries (Physics2D). It follows its
// object's transform: position, rotation about z and scale. Edges count as
// inside.
class Collider2D : public Behaviour {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    Vector2 offset;
    bool isTrigger = false;

    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // Whether a circle in the world touches the shape; a negative radius
    // touches nothing.
    virtual bool OverlapCircle(Vector2 worldCenter, float radius) const = 0;
    // World-space box around the shape, at the object's z.
    virtual Bounds bounds() const = 0;

    // Order of creation among colliders; queries use it to break ties.
    unsigned long long creationIndex() const { return _creationIndex; }

private:
    unsigned long long _creationIndex;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    bool OverlapPoint(Vector2 worldPoint) const override;
    bool OverlapCircle(Vector2 worldCenter, float radius) const override;
    Bounds bounds() const override;
};

// A circle whose world radius is the radius times the larger of the
// object's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    bool OverlapPoint(Vector2 worldPoint) const override;
    bool OverlapCircle(Vector2 worldCenter, float radius) const override;
    Bounds bounds() const override;
    float worldRadius() const;
    Vector2 worldCenter() const;
};

}  // namespace engine
