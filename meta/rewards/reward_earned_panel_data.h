#pragma once

#include <memory>
#include <vector>

#include "foundation/ui/panel_data.h"
#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

// The rewards the reward-earned popup shows.
struct RewardEarnedPanelData : PanelData {
    std::vector<std::shared_ptr<RewardDataModel>> rewards;
};

}  // namespace lexiburst
