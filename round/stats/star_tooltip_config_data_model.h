#pragma once

#include <vector>

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// When the star tooltip shows and for how long. Only the record: whatever
// shows the tooltip reads it.
struct StarTooltipConfigDataModel : BaseConfigDataModel {
    float initialShowDelay = 1.2f;
    float autoCloseTimeout = 4.0f;
    // Level numbers at whose start the tooltip shows.
    std::vector<int> showAtStartOfLevels;

    static const engine::JsonFieldTable<StarTooltipConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
