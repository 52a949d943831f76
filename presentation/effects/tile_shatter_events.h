#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace lexiburst {

// Where a cleared tile shatters and in which colour.
struct TileShatterSpawnData {
    engine::Vector3 Position;
    engine::Color TileColor;
};

// Tells the shatter effect to spawn. Main thread only.
struct TileShatterEvents {
    static inline engine::Event<const TileShatterSpawnData&> TileShattered;

    static void RaiseTileShattered(const TileShatterSpawnData& data) { TileShattered.Raise(data); }

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { TileShattered.Clear(); });
};

}  // namespace lexiburst
