#pragma once

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "sdk/core/remote_config/remote_config_attribute.h"

namespace lexiburst {

// Leaderboards and profile settings, kept as the JSON that came until the
// leaderboards and profile modules own records for them.
struct MetaConfigDataModel : BaseConfigDataModel {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"configs.meta_config"};

    engine::Json leaderboardsConfig;
    engine::Json userProfileConfig;

    static const engine::JsonFieldTable<MetaConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
