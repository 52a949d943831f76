#pragma once

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// What every part of the economy config carries: whether its items may be
// paid with currency or with a rewarded video, and how many videos a day.
struct BaseEconomyModuleDataModel : BaseConfigDataModel {
    bool currencyEnabled = false;
    bool rewardedVideoEnabled = false;
    int rewardedVideoMaximumPerDay = 0;

    static const engine::JsonFieldTable<BaseEconomyModuleDataModel>& JsonFields();
};

}  // namespace lexiburst
