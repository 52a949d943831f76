/*
 * Hands over the whole config first and then its two sections; a null config still reaches
 * MetaConfigState, but neither section's state is called for it.
 */
#include "host_bridge/host/set_meta_config_cmd.h"

#include "foundation/config/meta_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "meta/progress/profile/user_profile_config_state.h"

namespace lexiburst {

void SetMetaConfigCmd::Execute(std::shared_ptr<MetaConfigDataModel> config) {
    MetaConfigState::SetConfig(config);
    if (!config) return;
    LeaderboardsConfigState::SetConfig(config->leaderboardsConfig);
    UserProfileConfigState::SetConfig(config->userProfileConfig);
}

}  // namespace lexiburst
