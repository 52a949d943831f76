#pragma once

#include "engine/scene/object.h"

namespace engine {

class SceneObject;
struct Transform;

// A part of a scene object. Plain components hold data; behaviours
// (engine/scene/behaviour.h) also take part in the frame loop.
class Component : public Object {
public:
    SceneObject* sceneObject() const { return _owner; }
    Transform& transform() const;

private:
    friend class SceneObject;
    friend class World;
    SceneObject* _owner = nullptr;
};

}  // namespace engine
