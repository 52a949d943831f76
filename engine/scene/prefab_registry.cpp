/*
 * Keeps templates in a vector searched by path, in order of first registration, and empties it
 * when the reset registry runs its callbacks.
 */
#include "engine/scene/prefab_registry.h"

#include <algorithm>

#include "engine/core/reset_registry.h"

namespace engine {

std::vector<std::pair<std::string, Prefab>> PrefabRegistry::_prefabs;

// The class names this struct as a friend, which lets the reset callback reach the private vector.
struct PrefabRegistryReset {
    static void Run() { PrefabRegistry::_prefabs.clear(); }
};

namespace {

const bool kReset = ResetRegistry::Register([] { PrefabRegistryReset::Run(); });

}  // namespace

void PrefabRegistry::Register(const std::string& path, Prefab prefab) {
    (void)kReset;
    const auto found =
        std::find_if(_prefabs.begin(), _prefabs.end(), [&](const auto& entry) { return entry.first == path; });
    // Replacing in place keeps the path's position in the order that Paths returns.
    if (found != _prefabs.end()) found->second = std::move(prefab);
    else _prefabs.emplace_back(path, std::move(prefab));
}

bool PrefabRegistry::IsRegistered(const std::string& path) { return Find(path).has_value(); }

std::optional<Prefab> PrefabRegistry::Find(const std::string& path) {
    const auto found =
        std::find_if(_prefabs.begin(), _prefabs.end(), [&](const auto& entry) { return entry.first == path; });
    if (found == _prefabs.end()) return std::nullopt;
    // Returned by value because a later Register may reallocate the vector, which would leave a
    // reference into it dangling.
    return found->second;
}

std::vector<std::string> PrefabRegistry::Paths() {
    std::vector<std::string> paths;
    paths.reserve(_prefabs.size());
    for (const auto& entry : _prefabs) paths.push_back(entry.first);
    return paths;
}

}  // namespace engine
