/*
 * Keeps a map from id to scene object and checks on each access that the object still lives.
 * Destroyed elements stay in the map until their id is unregistered, taken over or cleared.
 */
#include "foundation/hud/hud_element_registry.h"

namespace lexiburst {

bool HudElementRegistry::Register(const std::string& id, engine::Transform* element) {
    engine::SceneObject* object = element ? element->sceneObject() : nullptr;
    if (id.empty() || !object || !object->IsAlive()) return false;
    // An existing entry is left alone, so this one lookup either claims a free id or finds its
    // present holder.
    auto [it, added] = _elements.try_emplace(id, object);
    if (added) return true;
    if (it->second) return false;
    // Reached only when the holder's object is gone, so the stale entry is overwritten in place.
    it->second = engine::Ref<engine::SceneObject>(object);
    return true;
}

bool HudElementRegistry::Unregister(const std::string& id) {
    if (id.empty()) return false;
    return _elements.erase(id) > 0;
}

bool HudElementRegistry::TryGetElement(const std::string& id, engine::Transform*& element) {
    element = nullptr;
    if (id.empty()) return false;
    auto it = _elements.find(id);
    if (it == _elements.end() || !it->second) return false;
    element = &it->second->transform();
    return true;
}

bool HudElementRegistry::Contains(const std::string& id) {
    if (id.empty()) return false;
    auto it = _elements.find(id);
    return it != _elements.end() && it->second;
}

std::size_t HudElementRegistry::Count() {
    std::size_t live = 0;
    for (const auto& [id, element] : _elements)
        if (element) ++live;
    return live;
}

}  // namespace lexiburst
