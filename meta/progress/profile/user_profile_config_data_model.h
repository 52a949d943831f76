#pragma once

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// The profile's settings, the "userProfileConfig" member of the meta config.
struct UserProfileConfigDataModel : BaseConfigDataModel {
    bool userProfileSurfaceEnabled = false;
    // The level number (levels completed + 1) from which the profile is introduced.
    int userProfileSurfaceLevel = 0;

    static const engine::JsonFieldTable<UserProfileConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
