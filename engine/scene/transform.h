#pragma once

#include "engine/math/vector.h"

namespace engine {

class SceneObject;

// Position, rotation and scale relative to the parent. The game is flat, so
// only the rotation about z enters the world transform; x and y angles are kept
// for callers that read them back.
struct Transform {
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float worldRotationZ() const;

    // From this object's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    SceneObject* sceneObject() const { return _owner; }

private:
    friend class SceneObject;
    SceneObject* _owner = nullptr;
};

}  // namespace engine
