#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace lexiburst {

// Where a cleared tile shatters and in which colour (the tile fills both;
// the burst uses the position).
struct TileShatterSpawnData {
    engine::Vector3 Position;
    engine::Color TileColor;
};

// Tells the shatter effect to spawn. Main thread only.
struct TileShatterEvents {
    static inline engine::Event<const TileShatterSpawnData&> tileShattered;

    // A board without the effect (tests, tools) pays nothing for a clear.
    static void RaiseTileShattered(const TileShatterSpawnData& data) {
        if (tileShattered.HasHandlers()) tileShattered.Raise(data);
    }

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { tileShattered.Clear(); });
};

}  // namespace lexiburst
