#pragma once

#include <functional>

#include "engine/math/vector.h"

namespace lexiburst {

// Turns this frame's first touch into tracking calls, with its screen
// position: began starts tracking, moved or stationary tracks, ended or
// cancelled ends it. Nothing without a touch; an absent callback is skipped.
struct HandleInputQry {
    using PositionCallback = std::function<void(engine::Vector2)>;

    static void Execute(const PositionCallback& onStartTracking, const PositionCallback& onTrackMovement,
                        const PositionCallback& onEndTracking);
};

}  // namespace lexiburst
