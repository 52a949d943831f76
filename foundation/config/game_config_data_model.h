#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "sdk/core/remote_config/remote_config_attribute.h"

namespace lexiburst {

// The game's economy and powerups settings. The economy section stays the
// JSON that came, which the economy's config state reads.
struct GameConfigDataModel : BaseConfigDataModel {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"configs.game_config"};

    engine::Json economyConfig;
    std::shared_ptr<PowerupsConfigDataModel> powerupsConfig;

    static const engine::JsonFieldTable<GameConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
