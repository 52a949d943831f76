#pragma once

#include "foundation/math/ease_utils.h"

namespace lexiburst {

// How tiles near the traced path jostle: a push away from the trace that
// fades with distance, then a return.
struct TileJostleDto {
    float maxDistance = 4.0f;  // tiles this far from the hit or farther do not move
    float maxDelay = 0.2f;     // seconds of delay at maxDistance
    float power = 0.075f;      // push length at the hit point
    float inDuration = 0.2f;
    float outDuration = 0.15f;
    EaseUtils::EaseType inEase = EaseUtils::EaseType::OutQuad;
    EaseUtils::EaseType outEase = EaseUtils::EaseType::OutBack;
    // 0 pushes along the trace's direction, 1 straight away from the hit.
    float directionBlend = 0.5f;
    // A tile still jostling ignores a new push.
    bool dontInterrupt = false;
};

}  // namespace lexiburst
