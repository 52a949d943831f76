#pragma once

#include <vector>

#include "engine/input/pointer_event_data.h"

namespace engine {

// Every raycast-target graphic of the live canvases under a screen point,
// top-most first. Graphics must be enabled on active objects, inside every
// RectMask2D above them, and not under a canvas group that stops raycasts.
std::vector<RaycastResult> RaycastUI(Vector2 screenPosition);

}  // namespace engine
