#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// One period's records (a day, a week, a month, a year).
struct PeriodicallyTrackedStats {
    std::string longestWordPlayed;
    int highestScorePlayed = 0;
    std::string highestScoreWordPlayed;
    int highestCombo = 0;
};

// The player's saved statistics, as far as a played word and the end of a
// round update them, and the chosen profile picture. The player-statistics module adds the rest
// (periods' resets) with its save file.
struct PlayerStatsProgressionDataModel {
    // The name of the chosen profile picture.
    std::string playerProfileImageName;
    std::set<std::string> wordsPlayed;
    std::string longestWordPlayed;
    std::string highestScoreWordPlayed;
    int highestScorePlayed = 0;
    int highestCombo = 0;
    // Levels won without a failure or restart counting against them.
    int firstTryWins = 0;
    // Rounds ended, won or not.
    int gamesPlayed = 0;
    int totalStarsCollected = 0;
    PeriodicallyTrackedStats dailyStats;
    PeriodicallyTrackedStats weeklyStats;
    PeriodicallyTrackedStats monthlyStats;
    PeriodicallyTrackedStats yearlyStats;
};

// Holds the player's statistics. The player-statistics module installs its
// loaded model and its save request; until then there is no model and a
// save request goes nowhere.
struct PlayerStatsProgressionService {
    using SaveRequest = std::function<void(bool async)>;

    // The model, or nullptr.
    static const std::shared_ptr<PlayerStatsProgressionDataModel>& ProgressionData() { return _progressionData; }
    static void MarkSaveDirty(bool async = false) {
        if (_saveRequest) _saveRequest(async);
    }

    static void Install(std::shared_ptr<PlayerStatsProgressionDataModel> data, SaveRequest saveRequest) {
        _progressionData = std::move(data);
        _saveRequest = std::move(saveRequest);
    }

private:
    static inline std::shared_ptr<PlayerStatsProgressionDataModel> _progressionData;
    static inline SaveRequest _saveRequest;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _progressionData.reset();
        _saveRequest = nullptr;
    });
};

}  // namespace lexiburst
