/*
 * Holds one config pointer shared by the whole program: SetConfig replaces it, readers reach it
 * through Config or IsEnabled, and the registered reset drops it, so IsEnabled answers false until
 * another config is set.
 */
#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "meta/progress/profile/user_profile_config_data_model.h"

namespace lexiburst {

// The profile settings in force: the last meta config's record.
struct UserProfileConfigState {
    static void SetConfig(std::shared_ptr<UserProfileConfigDataModel> config) { _config = std::move(config); }
    static const std::shared_ptr<UserProfileConfigDataModel>& Config() { return _config; }
    static bool IsEnabled() { return _config && _config->enabled; }

private:
    static inline std::shared_ptr<UserProfileConfigDataModel> _config;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _config.reset(); });
};

}  // namespace lexiburst
