#pragma once

#include <memory>
#include <string>

#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

// Makes a reward from its id and its value as a level or a schedule states
// them: the value is the reward's record as JSON text, such as
// {"currencyAmount":25} for "coins".
struct RewardFactory {
    // "coins" makes coins; any other id, or a value that is no coins
    // record, logs an error and makes none (nullptr).
    static std::shared_ptr<RewardDataModel> Create(const std::string& id, const std::string& value);
};

}  // namespace lexiburst
