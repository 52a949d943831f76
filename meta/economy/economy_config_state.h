#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/reset_registry.h"
#include "engine/json/json.h"
#include "meta/economy/economy_config_data_model.h"

namespace lexiburst {

// The economy's settings in force, from the game config.
struct EconomyConfigState {
    // Reads the record from the config's JSON; JSON that is no economy config
    // is logged and leaves no record, so the economy counts as off.
    static void SetConfig(const engine::Json& config);

    // The record, or nullptr.
    static const std::shared_ptr<EconomyConfigDataModel>& economyConfig() { return _economyConfig; }
    // The JSON the record was read from, kept whole for the parts of the
    // economy that have no record of their own yet.
    static const engine::Json& Config() { return _json; }
    static bool IsEnabled() { return _economyConfig && _economyConfig->enabled; }

    // The entry whose item id is the key: of an enabled level economy a
    // level-win reward (by difficulty tag) or the revive, of the powerups'
    // economy a powerup's price; nullptr for none.
    template <typename T>
    static std::shared_ptr<T> GetItemCostData(const std::string& key) {
        if constexpr (std::is_same_v<T, LevelWinRewardItemEconomyData>) {
            return FindLevelWinReward(key);
        } else if constexpr (std::is_same_v<T, PowerupItemEconomyData>) {
            return FindPowerup(key);
        } else {
            static_assert(std::is_same_v<T, LevelReviveEconomyConfigDataModel>, "an item kind of the economy");
            return FindRevive(key);
        }
    }

private:
    static std::shared_ptr<LevelEconomyModuleDataModel> EnabledLevelEconomy();
    static std::shared_ptr<LevelWinRewardItemEconomyData> FindLevelWinReward(const std::string& key);
    static std::shared_ptr<LevelReviveEconomyConfigDataModel> FindRevive(const std::string& key);
    static std::shared_ptr<PowerupItemEconomyData> FindPowerup(const std::string& key);

    static inline std::shared_ptr<EconomyConfigDataModel> _economyConfig;
    static inline engine::Json _json;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _economyConfig.reset();
        _json = engine::Json();
    });
};

}  // namespace lexiburst
