#include "engine/scene/transform.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

const Transform* ParentOf(const Transform& t) {
    const SceneObject* owner = t.sceneObject();
    return owner && owner->parent() ? &owner->parent()->transform() : nullptr;
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = RotateZ(Vector3::Scale(local, localScale), localEulerAngles.z) + localPosition;
    const Transform* parent = ParentOf(*this);
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentOf(*this);
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = RotateZ(inParent - localPosition, -localEulerAngles.z);
    auto safeDivide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safeDivide(unrotated.x, localScale.x), safeDivide(unrotated.y, localScale.y),
            safeDivide(unrotated.z, localScale.z)};
}

Vector3 Transform::position() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentOf(*this);
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* parent = ParentOf(*this);
    return parent ? Vector3::Scale(parent->lossyScale(), localScale) : localScale;
}

float Transform::worldRotationZ() const {
    const Transform* parent = ParentOf(*this);
    return (parent ? parent->worldRotationZ() : 0.0f) + localEulerAngles.z;
}

}  // namespace engine
