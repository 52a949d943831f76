#pragma once

#include <memory>

#include "meta/progress/profile/user_profile_data_model.h"

namespace lexiburst {

// The player's own profile, from the player statistics and the levels completed.
struct GetPlayerUserProfileQry {
    static std::shared_ptr<UserProfileDataModel> Execute();
};

}  // namespace lexiburst
