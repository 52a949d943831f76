#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Sorting of things drawn in the world: a sprite renderer, or else a text
// label that is not on a canvas.
struct SortingLayerUtility {
    struct SortingTarget {
        engine::Ref<engine::SceneObject> target;
        int sortingLayer = 0;
        int orderInLayer = 0;
    };

    // An object with neither a sprite renderer nor a world text is left alone.
    static void SetSorting(engine::SceneObject* go, int layerID, int order);
    // The same object with its sorting as it is now; none when the object is
    // gone or has nothing that sorts.
    static std::optional<SortingTarget> GetCurrentSortingValues(const SortingTarget& target);
};

}  // namespace lexiburst
