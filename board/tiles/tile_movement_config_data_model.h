#pragma once

#include "foundation/utils/ease_utils.h"

namespace lexiburst {

// How tiles move into their cells. The values come from configuration.
struct TileMovementConfigDataModel {
    float rowMoveDelay = 0.0f;     // seconds of delay per step of the first delay index
    float columnMoveDelay = 0.0f;  // seconds of delay per step of the second delay index
    float moveSpeed = 0.0f;        // the move's duration in seconds, or a speed when speedBased
    EaseUtils::EaseType moveEase = EaseUtils::EaseType::Linear;
    bool speedBased = false;
};

}  // namespace lexiburst
