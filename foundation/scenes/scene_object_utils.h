#pragma once

#include <span>

namespace engine {
class SceneObject;
}

namespace lexiburst {

struct SceneObjectUtils {
    // Sets the active flag of every object that is there; null or destroyed
    // entries are skipped.
    static void SetActive(std::span<engine::SceneObject* const> objects, bool active);
};

}  // namespace lexiburst
