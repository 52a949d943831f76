#pragma once

#include <string>
#include <utility>

#include "foundation/persistence/progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"

namespace lexiburst {

// The leaderboard's progression service: its late-update save waits, frame
// by frame, while the leaderboard simulation thread runs, so the file never
// holds a half-simulated day.
template <typename T>
class LeaderboardProgressionService : public ProgressionService<T> {
public:
    LeaderboardProgressionService(std::string directoryName, std::string fileName)
        : ProgressionService<T>(std::move(directoryName), std::move(fileName)) {}

    void OnAfterUpdate(float deltaTime) override {
        if (LeaderboardsSimulationState::Simulating.load()) return;
        ProgressionService<T>::OnAfterUpdate(deltaTime);
    }
};

}  // namespace lexiburst
