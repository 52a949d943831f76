#pragma once

#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "meta/lives/local_notifications_config_data_model.h"

namespace lexiburst {

// The heading and description of a lives panel.
struct PlayerLivesTextConfig {
    std::string headingText;
    std::string descriptionText;

    static const engine::JsonFieldTable<PlayerLivesTextConfig>& JsonFields();
};

// The texts of the panel that asks before a life is spent.
struct PlayerLivesEndPanelConfig : PlayerLivesTextConfig {
    static const engine::JsonFieldTable<PlayerLivesEndPanelConfig>& JsonFields();
};

// The texts of the panel that offers lives.
struct PlayerAddLivesPanelConfig : PlayerLivesTextConfig {
    static const engine::JsonFieldTable<PlayerAddLivesPanelConfig>& JsonFields();
};

// How many lives the player holds, how fast they come back, infinite lives
// and the life-ready reminder. Sets no defaults of its own: a missing member
// is 0, false or none.
struct PlayerLivesConfigDataModel : BaseConfigDataModel {
    // Lives of a new player, and the most anyone holds.
    int initialLives = 0;
    int lifeRefillPeriodInMin = 0;
    bool infiniteLivesEnabled = false;
    // Length of a grant that names no length of its own.
    int infiniteLivesDurationMinutes = 0;
    bool localNotificationOnLifeReady = false;
    // Its minFromNow is overwritten with the time to the next life.
    std::shared_ptr<LocalNotificationDataModel> localNotificationTemplate;
    std::shared_ptr<PlayerLivesEndPanelConfig> endLevelPopupConfig;
    std::shared_ptr<PlayerAddLivesPanelConfig> addLivesPopupConfig;

    static const engine::JsonFieldTable<PlayerLivesConfigDataModel>& JsonFields();
};

// The lives record of the game settings in force; none when there are no
// game settings or they carry no lives record.
const std::shared_ptr<PlayerLivesConfigDataModel>& CurrentPlayerLivesConfig();
// Lives are spent and refilled only while a record in force switches them on.
bool PlayerLivesEnabled();

}  // namespace lexiburst
