/*
 * Replaces the config and rebuilds the powerup list from it; the list shares the config's objects
 * and includes disabled powerups, and a null config leaves it empty.
 */
#include "mechanics/powerups/powerups_config_state.h"

#include <utility>

namespace lexiburst {

void PowerupsConfigState::SetConfig(std::shared_ptr<PowerupsConfigDataModel> config) {
    _config = std::move(config);
    _powerups.clear();
    if (!_config) return;
    if (_config->boardBlastPowerupConfig) _powerups.push_back(_config->boardBlastPowerupConfig);
    if (_config->findTheWordPowerupConfig) _powerups.push_back(_config->findTheWordPowerupConfig);
    if (_config->crossClearPowerupConfig) _powerups.push_back(_config->crossClearPowerupConfig);
}

}  // namespace lexiburst
