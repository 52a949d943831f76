#include "meta/economy/economy_config_state.h"

#include "engine/core/log.h"

namespace lexiburst {

void EconomyConfigState::SetConfig(const engine::Json& config) {
    _json = config;
    _economyConfig.reset();
    if (!config.is_object()) return;
    try {
        _economyConfig = engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(config);
    } catch (const engine::JsonError& e) {
        engine::Log::Error(std::string("[EconomyConfigState] Unreadable economy config: ") + e.what());
    }
}

std::shared_ptr<LevelEconomyModuleDataModel> EconomyConfigState::EnabledLevelEconomy() {
    if (!_economyConfig) return nullptr;
    const auto& level = _economyConfig->levelEconomyConfig;
    return level && level->enabled ? level : nullptr;
}

std::shared_ptr<LevelWinRewardItemEconomyData> EconomyConfigState::FindLevelWinReward(const std::string& key) {
    const auto level = EnabledLevelEconomy();
    if (!level || !level->rewardsEconomyConfig) return nullptr;
    for (const auto& entry : level->rewardsEconomyConfig->GetItemEconomyDatas())
        if (entry && entry->ItemId == key) return entry;
    return nullptr;
}

std::shared_ptr<LevelReviveEconomyConfigDataModel> EconomyConfigState::FindRevive(const std::string& key) {
    const auto level = EnabledLevelEconomy();
    if (!level || !level->reviveEconomyConfig || level->reviveEconomyConfig->ItemId() != key) return nullptr;
    return level->reviveEconomyConfig;
}

std::shared_ptr<PowerupItemEconomyData> EconomyConfigState::FindPowerup(const std::string& key) {
    if (!_economyConfig || !_economyConfig->powerupsEconomyConfig) return nullptr;
    for (const auto& item : _economyConfig->powerupsEconomyConfig->powerupItemEconomyData)
        if (item && item->itemId == key) return item;
    return nullptr;
}

}  // namespace lexiburst
