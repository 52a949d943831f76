#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// Raised on the main thread.
struct LeaderboardEvents {
    // A new leaderboards config is in force.
    static inline engine::Event<> ConfigUpdated;
    // A simulation run changed the standings.
    static inline engine::Event<> SimulationUpdate;
    // Seconds left in the current league.
    static inline engine::Event<int> LeagueTimerTick;
    static inline engine::Event<> FtueInfoPanelClosed;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        ConfigUpdated.Clear();
        SimulationUpdate.Clear();
        LeagueTimerTick.Clear();
        FtueInfoPanelClosed.Clear();
    });
};

}  // namespace lexiburst
