#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_manager.h"

namespace engine {

// Templates known by a resource path, so that code can create an object from
// a path alone. The path is only a key here: nothing is read from disk.
// Registering a path again replaces its template.
class PrefabRegistry {
public:
    static void Register(const std::string& path, Prefab prefab);
    static bool IsRegistered(const std::string& path);
    // A copy of the path's template (a template may register others while
    // it builds), or nothing when none is registered.
    static std::optional<Prefab> Find(const std::string& path);
    // Every registered path, in the order first registered.
    static std::vector<std::string> Paths();

private:
    friend struct PrefabRegistryReset;
    static std::vector<std::pair<std::string, Prefab>> _prefabs;
};

}  // namespace engine
