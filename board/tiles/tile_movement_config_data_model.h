#pragma once

#include "foundation/config/base_config_data_model.h"
#include "foundation/math/ease_utils.h"

namespace lexiburst {

// How tiles move into their cells. The values come from configuration.
struct TileMovementConfigDataModel : BaseConfigDataModel {
    float rowMoveDelay = 0.015f;     // seconds of delay per step of the first delay index
    float columnMoveDelay = 0.015f;  // seconds of delay per step of the second delay index
    float moveSpeed = 10.0f;         // the move's duration in seconds, or a speed when speedBased
    EaseUtils::EaseType moveEase = EaseUtils::EaseType::Linear;
    bool speedBased = true;

    static const engine::JsonFieldTable<TileMovementConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
