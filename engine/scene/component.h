#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {

class SceneObject;
struct Transform;

// A part of a scene object. Plain components hold data; behaviours
// (engine/scene/behaviour.h) also take part in the frame loop.
class Component : public Object {
public:
    Component() = default;
    SceneObject* sceneObject() const { return _owner; }
    Transform& transform() const;

    // A fresh component of the same type with the same field values, on no
    // object yet; none for a type that cannot be copied, nor for a behaviour
    // a copy of its object leaves out.
    std::unique_ptr<Component> CloneFields() const;

protected:
    // The copy belongs to no object until it is attached to one.
    Component(const Component& other) : Object(other), _cloner(other._cloner) {}

private:
    friend class SceneObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    SceneObject* _owner = nullptr;
    Cloner _cloner = nullptr;  // set by AddComponent for the copyable kinds always copied
};

}  // namespace engine
