#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/reset_registry.h"
#include "mechanics/powerups/powerup_config_data_models.h"

namespace lexiburst {

// The round's tallies of powerups used and rewarded, by powerup id.
struct PowerupsGameplayPersistenceDataModel {
    std::map<std::string, int> PowerupsUsed;
    std::map<std::string, int> PowerupsRewarded;

    void AddPowerupUsed(const std::string& id) { PowerupsUsed[id] += 1; }
    void AddPowerupRewarded(const std::string& id, int amount) { PowerupsRewarded[id] += amount; }
    void Clear() {
        PowerupsUsed.clear();
        PowerupsRewarded.clear();
    }
};

// The powerups' state of the round being played. The round flow resets it
// before and after each round. Main thread only.
struct PowerupsGameplayState {
    static PowerupsGameplayPersistenceDataModel& PowerupsGameplayData() { return _gameplayData; }
    // The powerup being fired, or none.
    static inline std::shared_ptr<BasePowerupConfigDataModel> ActivePowerup;

    static void ResetBeforeGame() { Reset(); }
    static void ResetAfterGame() { Reset(); }

private:
    static void Reset() {
        _gameplayData.Clear();
        ActivePowerup.reset();
    }

    static inline PowerupsGameplayPersistenceDataModel _gameplayData;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Reset(); });
};

}  // namespace lexiburst
