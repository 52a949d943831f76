/*
 * Frees a scene's roots and lists the live ones; destroyed roots stay owned but are skipped.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_object.h"

namespace engine {

Scene::~Scene() { _roots.clear(); }

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> live;
    for (const auto& r : _roots)
        if (r->IsAlive()) live.push_back(r.get());
    return live;
}

}  // namespace engine
