/*
 * Works out world-space position, rotation and scale from local values by recursing through the
 * owner's parents. No world value is stored, so a query walks up to the root, and the world
 * setters turn their argument into a local value first. Rotation lives in a quaternion, beside the
 * Euler angles last given and a flag telling whether those still describe it.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Null without an owner or at a root, where local and world values coincide.
const Transform* ParentOf(const Transform& t) {
    const SceneObject* owner = t.sceneObject();
    return owner && owner->parent() ? &owner->parent()->transform() : nullptr;
}

}  // namespace

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation.normalized();
    _eulerAnglesKept = false;
}

Vector3 Transform::localEulerAngles() const {
    return _eulerAnglesKept ? _localEulerAngles : _localRotation.eulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    _localEulerAngles = degrees;
    _localRotation = Quaternion::Euler(degrees);
    _eulerAnglesKept = true;
}

Quaternion Transform::rotation() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = ParentOf(*this);
    // World is parent times local, so the parent's inverse goes on the left: under a parent turned
    // 30 degrees about z, a world turn of 90 stores 60.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->rotation()) * world : world);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = _localRotation * Vector3::Scale(local, localScale) + localPosition;
    const Transform* parent = ParentOf(*this);
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentOf(*this);
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes TransformPoint in reverse order: the parents first, then position, rotation and
    // scale.
    const Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - localPosition);
    // A flattened axis maps every point to its plane.
    auto safeDivide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safeDivide(unrotated.x, localScale.x), safeDivide(unrotated.y, localScale.y),
            safeDivide(unrotated.z, localScale.z)};
}

Vector3 Transform::position() const {
    const Transform* parent = ParentOf(*this);
    // localPosition is already in the parent's space, so this object's own rotation and scale play
    // no part.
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

}  // namespace engine
