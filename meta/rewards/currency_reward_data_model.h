#pragma once

#include <string>
#include <utility>

#include "engine/json/json_fwd.h"
#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

// An amount of one currency, the "coins" reward; its id is the currency's.
struct CurrencyRewardDataModel : RewardDataModel {
    int currencyAmount = 0;

    CurrencyRewardDataModel() = default;
    CurrencyRewardDataModel(std::string id, int amount) : currencyAmount(amount) { ID = std::move(id); }

    void Multiply(int multiplier) override { currencyAmount = ClampedProduct(currencyAmount, multiplier); }

    static const engine::JsonFieldTable<CurrencyRewardDataModel>& JsonFields();
};

}  // namespace lexiburst
