#pragma once

#include <memory>

#include "engine/scene/component_kind.h"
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

    // Whether it is (or derives from) every kind in the mask: a cheap,
    // stable answer for the engine types per-frame code looks for.
    bool IsKind(ComponentKinds mask) const { return (_kinds & mask) == mask; }

protected:
    // The copy belongs to no object until it is attached to one; it is of
    // the same type, so it has the same kinds.
    Component(const Component& other) : Object(other), _cloner(other._cloner), _kinds(other._kinds), _frameHooks(other._frameHooks) {}

private:
    friend class SceneObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    SceneObject* _owner = nullptr;
    Cloner _cloner = nullptr;  // set by AddComponent for the copyable kinds always copied
    ComponentKinds _kinds = kinds::kUnknown;  // set by AddComponent, or on attaching
    // Which of the frame loop's per-frame hooks the type overrides (see
    // World): all of them until the type is known.
    std::uint8_t _frameHooks = 0xff;
};

}  // namespace engine
