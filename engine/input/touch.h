#pragma once

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen during this frame. Positions are screen pixels
// from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;    // where it began
    Vector2 deltaPosition;  // since the previous frame
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace engine
