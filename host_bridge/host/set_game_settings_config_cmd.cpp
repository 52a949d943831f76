/*
 * Stores the settings first and then updates what depends on them; with null settings only the
 * store happens.
 */
#include "host_bridge/host/set_game_settings_config_cmd.h"

#include "foundation/config/game_settings_config_state.h"
#include "meta/lives/player_lives_progression_state.h"
#include "meta/lives/local_notification_config_state.h"
#include "meta/progress/roadmap_config_set_cmd.h"

namespace lexiburst {

void SetGameSettingsConfigCmd::Execute(std::shared_ptr<GameSettingsConfigDataModel> config) {
    GameSettingsConfigState::SetConfig(config);
    if (!config) return;
    LocalNotificationConfigState::SetConfig(config->localNotificationsConfig);
    // This and the roadmap command are passed no config, so the settings they may read have to be
    // in place already.
    PlayerLivesProgressionState::UpdateLivesOnConfigSet();
    RoadmapConfigSetCmd::Execute();
}

}  // namespace lexiburst
