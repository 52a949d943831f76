/*
 * Groups two nested records under the remote config name "configs.meta_config", on top of the base
 * config's fields.
 */
#pragma once

#include <memory>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"
#include "meta/progress/profile/user_profile_config_data_model.h"
#include "sdk/core/remote_config/remote_config_attribute.h"

namespace lexiburst {

// Leaderboards and profile settings.
struct MetaConfigDataModel : BaseConfigDataModel {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"configs.meta_config"};

    // Both pointers start out null, so code that reads a fresh record must check them before use.
    std::shared_ptr<LeaderboardsConfigDataModel> leaderboardsConfig;
    std::shared_ptr<UserProfileConfigDataModel> userProfileConfig;

    static const engine::JsonFieldTable<MetaConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
