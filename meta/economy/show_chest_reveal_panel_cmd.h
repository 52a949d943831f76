#pragma once

#include <memory>

#include "meta/economy/chest_config_data_model.h"

namespace lexiburst {

// Opens the reveal panel on the chest, with no completion callback.
struct ShowChestRevealPanelCmd {
    static void Execute(std::shared_ptr<ChestScheduleDataModel> chestScheduleDataModel);
};

}  // namespace lexiburst
