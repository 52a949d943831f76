#pragma once

#include <memory>
#include <utility>

#include "engine/core/reset_registry.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_set_cmd.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"

namespace lexiburst {

// The leaderboards' settings in force. A new record replaces the old one
// whole, so a reader holding the old one keeps a consistent view. A record
// set while a simulation run is on comes into force right after the run.
struct LeaderboardsConfigState {
    static const std::shared_ptr<const LeaderboardsConfigDataModel>& Config() { return _config; }
    static bool IsEnabled() { return _config && _config->enabled; }

    static void SetConfig(std::shared_ptr<const LeaderboardsConfigDataModel> config) {
        LeaderboardsSimulationState::WhenIdle([config = std::move(config)]() mutable {
            _config = std::move(config);
            LeaderboardsConfigSetCmd::Execute();
            LeaderboardEvents::ConfigUpdated.Raise();
        });
    }

private:
    static inline std::shared_ptr<const LeaderboardsConfigDataModel> _config;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _config.reset(); });
};

}  // namespace lexiburst
