/*
 * Tests points and circles against box and circle shapes and gives each shape a world box. The
 * base class enters a collider in the Physics2D registry on construction and takes it out on
 * destruction; queries there then call the overlap tests here. The box works in its object's local
 * space through the inverse transform, while the circle is first reduced to a world centre and
 * radius. The transform is read at each call and nothing is cached.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

Collider2D::Collider2D() : _creationIndex(Physics2D::Register(this)) {}
// A copy registers under its own address and gets a new creation index. Taking over the other's
// index would leave the copy out of the registry and give two colliders the same place in the
// order.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), offset(other.offset), isTrigger(other.isTrigger), _creationIndex(Physics2D::Register(this)) {}
Collider2D::~Collider2D() { Physics2D::Unregister(this); }

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!sceneObject()) return false;
    const Transform& t = sceneObject()->transform();
    // The point takes the object's own z, so its depth plays no part in the test. Subtracting the
    // offset makes the box centre the origin.
    const Vector2 local = t.InverseTransformPoint({worldPoint.x, worldPoint.y, t.position().z}).xy() - offset;
    // A zero scale collapses the box; the inverse maps everything to 0 then.
    const Vector3 scale = t.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const float hx = std::fabs(size.x) * 0.5f;
    const float hy = std::fabs(size.y) * 0.5f;
    constexpr float kEdge = 1e-5f;
    return std::fabs(local.x) <= hx + kEdge && std::fabs(local.y) <= hy + kEdge;
}

bool BoxCollider2D::OverlapCircle(Vector2 worldCenter, float radius) const {
    if (!sceneObject() || radius < 0.0f) return false;
    const Transform& t = sceneObject()->transform();
    const Vector3 scale = t.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    // The box point nearest the centre, found in the box's own space and
    // measured back in the world, so rotation and scale count.
    const float z = t.position().z;
    const Vector2 local = t.InverseTransformPoint({worldCenter.x, worldCenter.y, z}).xy() - offset;
    // The absolute value lets a negative size act as its positive one. It also keeps the lower
    // limit of the clamps below from exceeding the upper, which std::clamp requires.
    const float hx = std::fabs(size.x) * 0.5f;
    const float hy = std::fabs(size.y) * 0.5f;
    // A centre inside the box clamps to itself, so its distance is zero and even a radius of 0
    // touches. With half sizes of 0.5 and no offset, a local centre of (2, 0.2) gives (0.5, 0.2).
    const Vector2 nearest{std::clamp(local.x, -hx, hx) + offset.x, std::clamp(local.y, -hy, hy) + offset.y};
    const Vector2 nearestWorld = t.TransformPoint({nearest.x, nearest.y, 0.0f}).xy();
    constexpr float kEdge = 1e-5f;
    return (worldCenter - nearestWorld).sqrMagnitude() <= (radius + kEdge) * (radius + kEdge);
}

Bounds BoxCollider2D::bounds() const {
    if (!sceneObject()) return {};
    const Transform& t = sceneObject()->transform();
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    const Vector3 corners[4] = {{offset.x - hx, offset.y - hy, 0.0f},
                                {offset.x - hx, offset.y + hy, 0.0f},
                                {offset.x + hx, offset.y + hy, 0.0f},
                                {offset.x + hx, offset.y - hy, 0.0f}};
    // Starts as a zero-size box at one corner and grows over the other three, so a rotated box
    // gets the upright box around it.
    Bounds box(t.TransformPoint(corners[0]), Vector3{});
    for (int i = 1; i < 4; ++i) box.Encapsulate(t.TransformPoint(corners[i]));
    return box;
}

float CircleCollider2D::worldRadius() const {
    if (!sceneObject()) return radius;
    const Vector3 scale = sceneObject()->transform().lossyScale();
    // For example, a radius of 0.5 under a scale of (2, -3) gives 1.5: mirroring doesn't matter,
    // and an uneven scale still gives a circle.
    return std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Vector2 CircleCollider2D::worldCenter() const {
    if (!sceneObject()) return offset;
    return sceneObject()->transform().TransformPoint({offset.x, offset.y, 0.0f}).xy();
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const float r = worldRadius();
    constexpr float kEdge = 1e-5f;
    return (worldPoint - worldCenter()).sqrMagnitude() <= (r + kEdge) * (r + kEdge);
}

bool CircleCollider2D::OverlapCircle(Vector2 worldCenter, float radius) const {
    if (radius < 0.0f) return false;
    const float reach = worldRadius() + radius + 1e-5f;
    // The parameter hides the method of the same name, hence the explicit this.
    return (worldCenter - this->worldCenter()).sqrMagnitude() <= reach * reach;
}

Bounds CircleCollider2D::bounds() const {
    const Vector2 c = worldCenter();
    const float z = sceneObject() ? sceneObject()->transform().position().z : 0.0f;
    const float d = 2.0f * worldRadius();
    // The second argument is a full size, so it takes the diameter.
    return Bounds({c.x, c.y, z}, {d, d, 0.0f});
}

}  // namespace engine
