#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "mechanics/powerups/powerup_reward_source.h"

namespace lexiburst {

// The powerups' events; ids are powerup ids. Main thread only.
struct PowerupsEvents {
    // A powerup is fired.
    static inline engine::Event<const std::string&> TriggerPowerup;
    // A powerup finished its work on the board.
    static inline engine::Event<const std::string&> PowerupCompleted;
    // Powerups were added to the stock: the id, the amount added and why.
    static inline engine::Event<const std::string&, int, PowerupRewardSource> RewardPowerupAdded;
    static inline engine::Event<const std::string&> PowerupRefunded;
    static inline engine::Event<const std::shared_ptr<BasePowerupConfigDataModel>&> ShowPowerupDescriptionBoardHighlight;
    static inline engine::Event<> HidePowerupDescriptionBoardHighlight;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        TriggerPowerup.Clear();
        PowerupCompleted.Clear();
        RewardPowerupAdded.Clear();
        PowerupRefunded.Clear();
        ShowPowerupDescriptionBoardHighlight.Clear();
        HidePowerupDescriptionBoardHighlight.Clear();
    });
};

}  // namespace lexiburst
