#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// How a scene-object pool makes and keeps its instances; set up on the owning
// behaviour and shared with its pool.
template <typename T>
struct PoolConfig {
    // Set to the instance type's name followed by " Pool" when the pool is
    // configured without one.
    std::optional<std::string> name;
    // What each new instance is built from; its object must end up with a T.
    std::optional<engine::Prefab> template_;
    // Parent of created and released instances; none keeps them at the root.
    engine::Ref<engine::SceneObject> container;
    int defaultCapacity = 10;
    // Most free instances kept; further releases destroy.
    int maxSize = 100;
    int preWarmCount = 0;
    // Spread the pre-warm over frames, preWarmPerFrame instances each.
    bool asyncPreWarm = false;
    int preWarmPerFrame = 5;
    // New instances take the template's placement as world placement under
    // the container; otherwise as local placement.
    bool worldPositionStays = true;
};

// What an owner wants run on its pool's instances. Each callback is optional.
template <typename T>
struct PoolActionConfig {
    std::function<void(T*)> onCreate;
    std::function<void(T*)> onGet;
    std::function<void(T*)> onRelease;
    std::function<void(T*)> onDestroy;
};

}  // namespace lexiburst
