/*
 * Spreads one game config over three states; a null config reaches only the first, and the
 * powerups and economy states are left untouched.
 */
#include "host_bridge/host/set_game_config_cmd.h"

#include "foundation/config/game_config_state.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "meta/economy/economy_config_state.h"

namespace lexiburst {

void SetGameConfigCmd::Execute(std::shared_ptr<GameConfigDataModel> config) {
    GameConfigState::SetConfig(config);
    if (!config) return;
    PowerupsConfigState::SetConfig(config->powerupsConfig);
    EconomyConfigState::SetConfig(config->economyConfig);
}

}  // namespace lexiburst
