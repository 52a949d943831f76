#pragma once

#include <memory>

#include "foundation/ui/panel_data.h"
#include "meta/economy/chest_config_data_model.h"

namespace lexiburst {

// What the reveal panel shows: the chest being opened.
struct ChestRevealDataModel : PanelData {
    std::shared_ptr<::lexiburst::ChestScheduleDataModel> ChestScheduleDataModel;
};

}  // namespace lexiburst
