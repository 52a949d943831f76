/*
 * Describes how the lives section of the game settings is read from JSON and gives access to the
 * record in force. Each type builds one static field table on first use, and derived types pass in
 * their base's table so that inherited fields are mapped in one place. The accessors look the
 * settings up at every call, so a new settings record takes effect without any step here.
 */
#include "meta/lives/player_lives_config_data_model.h"

#include "engine/json/json.h"
#include "foundation/config/game_settings_config_state.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<PlayerLivesTextConfig>& PlayerLivesTextConfig::JsonFields() {
    using M = PlayerLivesTextConfig;
    static const auto table = engine::MakeJsonFields<M>(JsonField("headingText", &M::headingText),
                                                        JsonField("descriptionText", &M::descriptionText));
    return table;
}

const engine::JsonFieldTable<PlayerLivesEndPanelConfig>& PlayerLivesEndPanelConfig::JsonFields() {
    // Adds no field of its own; the type still needs a table that is typed for it.
    static const auto table = engine::MakeJsonFields<PlayerLivesEndPanelConfig>(PlayerLivesTextConfig::JsonFields());
    return table;
}

const engine::JsonFieldTable<PlayerAddLivesPanelConfig>& PlayerAddLivesPanelConfig::JsonFields() {
    static const auto table = engine::MakeJsonFields<PlayerAddLivesPanelConfig>(PlayerLivesTextConfig::JsonFields());
    return table;
}

const engine::JsonFieldTable<PlayerLivesConfigDataModel>& PlayerLivesConfigDataModel::JsonFields() {
    using M = PlayerLivesConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("initialLives", &M::initialLives),
        JsonField("lifeRefillPeriodInMin", &M::lifeRefillPeriodInMin),
        JsonField("infiniteLivesEnabled", &M::infiniteLivesEnabled),
        JsonField("infiniteLivesDurationMinutes", &M::infiniteLivesDurationMinutes),
        JsonField("localNotificationOnLifeReady", &M::localNotificationOnLifeReady),
        JsonField("localNotificationTemplate", &M::localNotificationTemplate),
        JsonField("endLevelPopupConfig", &M::endLevelPopupConfig),
        JsonField("addLivesPopupConfig", &M::addLivesPopupConfig));
    return table;
}

const std::shared_ptr<PlayerLivesConfigDataModel>& CurrentPlayerLivesConfig() {
    // The result is a reference, so the case without settings needs an empty pointer that outlives
    // the call.
    static const std::shared_ptr<PlayerLivesConfigDataModel> none;
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    return settings ? settings->playerLivesConfig : none;
}

bool PlayerLivesEnabled() {
    const auto& config = CurrentPlayerLivesConfig();
    // A missing record counts as switched off.
    return config && config->enabled;
}

}  // namespace lexiburst
