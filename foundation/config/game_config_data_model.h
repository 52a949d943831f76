/*
 * Describes the game config record: the shared base fields plus two separately held sections, with
 * the remote config key it belongs to.
 */
#pragma once

#include <memory>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "meta/economy/economy_config_data_model.h"
#include "sdk/core/remote_config/remote_config_attribute.h"

namespace lexiburst {

// The game's economy and powerups settings.
struct GameConfigDataModel : BaseConfigDataModel {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"configs.game_config"};

    // Both sections start out null, so code reading a default-made record must test each pointer
    // before using it.
    std::shared_ptr<EconomyConfigDataModel> economyConfig;
    std::shared_ptr<PowerupsConfigDataModel> powerupsConfig;

    static const engine::JsonFieldTable<GameConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
