#pragma once

#include "engine/scene/scene_object.h"

namespace lexiburst::app {

// Objects are built inactive and woken once their fields are set, as a
// scene file would be.
template <typename Build>
engine::SceneObject* CreateObject(const char* name, Build build, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    object->SetActive(false);
    build(*object);
    object->SetActive(true);
    return object;
}

}  // namespace lexiburst::app
