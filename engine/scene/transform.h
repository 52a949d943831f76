#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class SceneObject;

// Position, rotation and scale relative to the parent; the world transform
// composes scale, then rotation, then position up the parent chain. The
// Euler angles a rotation was set with are kept and read back as given, so
// code that turns only about z sees the same numbers it wrote.
struct Transform {
    Vector3 localPosition;
    Vector3 localScale = Vector3::one();

    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    float worldRotationZ() const { return eulerAngles().z; }
    // The world directions of this object's +z, +y and +x.
    Vector3 forward() const { return rotation() * Vector3{0.0f, 0.0f, 1.0f}; }
    Vector3 up() const { return rotation() * Vector3{0.0f, 1.0f, 0.0f}; }
    Vector3 right() const { return rotation() * Vector3{1.0f, 0.0f, 0.0f}; }

    // From this object's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    SceneObject* sceneObject() const { return _owner; }

private:
    friend class SceneObject;
    SceneObject* _owner = nullptr;
    Quaternion _localRotation;
    Vector3 _localEulerAngles;
    // False once the rotation was set as a quaternion: the angles are then
    // read from it.
    bool _eulerAnglesKept = true;
};

}  // namespace engine
