#include "meta/rewards/reward_factory.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "meta/rewards/currency_reward_data_model.h"

namespace lexiburst {

std::shared_ptr<RewardDataModel> RewardFactory::Create(const std::string& id, const std::string& value) {
    if (id != "coins") {
        engine::Log::Error("[RewardFactory] Unknown reward id: " + id);
        return nullptr;
    }
    auto reward = std::make_shared<CurrencyRewardDataModel>();
    try {
        engine::FromJson(engine::ParseJson(value), *reward);
    } catch (const std::exception& e) {
        engine::Log::Error("[RewardFactory] Reward " + id + " has no readable amount: " + value + " (" + e.what() + ")");
        return nullptr;
    }
    reward->ID = id;
    return reward;
}

}  // namespace lexiburst
