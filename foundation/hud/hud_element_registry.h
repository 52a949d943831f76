#pragma once

#include <map>
#include <string>

#include "engine/core/reset_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// HUD elements that other parts of the game fly things to, by id. Every
// operation rejects an empty id. An element whose object has been destroyed
// reads as absent to every query, and its id is free to register again, so
// no caller is handed a dangling transform and no id stays blocked. Main
// thread only.
struct HudElementRegistry {
    // Adds only when the id is free (or held by a destroyed element) and the
    // element's object is live; never replaces a live element.
    static bool Register(const std::string& id, engine::Transform* element);
    // Removes the id, whoever registered it; whether it was held, also by an
    // element whose object is already gone (as it is while that object's own
    // registration unregisters on destroy).
    static bool Unregister(const std::string& id);
    // Sets element to nullptr first; whether the id names a live element.
    static bool TryGetElement(const std::string& id, engine::Transform*& element);
    static bool Contains(const std::string& id);
    static void Clear() { _elements.clear(); }
    // Live elements only.
    static std::size_t Count();

private:
    static inline std::map<std::string, engine::Ref<engine::SceneObject>> _elements;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Clear(); });
};

}  // namespace lexiburst
