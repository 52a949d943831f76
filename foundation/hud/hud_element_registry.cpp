#include "foundation/hud/hud_element_registry.h"

namespace lexiburst {

bool HudElementRegistry::Register(const std::string& id, engine::Transform* element) {
    engine::SceneObject* object = element ? element->sceneObject() : nullptr;
    if (id.empty() || !object || !object->IsAlive()) return false;
    return _elements.emplace(id, engine::Ref<engine::SceneObject>(object)).second;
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

}  // namespace lexiburst
