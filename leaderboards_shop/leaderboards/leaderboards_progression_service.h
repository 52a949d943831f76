#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// The player's current league, as far as collected stars reach it.
struct LeagueProgressionDataModel {
    int starsEarned = 0;
};

// The player's saved leaderboard standing, as far as collected stars reach
// it. The leaderboards module adds the rest with its save file.
struct LeaderboardProgressionDataModel {
    int monthlyLeaderboardStarsEarned = 0;
    // None until leagues are set up.
    std::shared_ptr<LeagueProgressionDataModel> league;
};

// Holds the leaderboard standing. The leaderboards module installs its loaded
// model and its save request; until then there is no model and a save request
// goes nowhere.
struct LeaderboardsProgressionService {
    using SaveRequest = std::function<void(bool async)>;

    // The model, or nullptr.
    static const std::shared_ptr<LeaderboardProgressionDataModel>& ProgressionData() { return _progressionData; }
    static void MarkSaveDirty(bool async = false) {
        if (_saveRequest) _saveRequest(async);
    }

    static void Install(std::shared_ptr<LeaderboardProgressionDataModel> data, SaveRequest saveRequest) {
        _progressionData = std::move(data);
        _saveRequest = std::move(saveRequest);
    }

private:
    static inline std::shared_ptr<LeaderboardProgressionDataModel> _progressionData;
    static inline SaveRequest _saveRequest;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _progressionData.reset();
        _saveRequest = nullptr;
    });
};

}  // namespace lexiburst
