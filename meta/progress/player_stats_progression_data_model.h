#pragma once

#include <set>
#include <string>

#include "foundation/persistence/progression_data_model.h"
#include "foundation/records/serializable_date_time_data_model.h"

namespace lexiburst {

// One period's records (a day, a week, a month, a year). Cleared, its words
// are empty and its numbers 0.
struct PeriodicallyTrackedStats {
    std::string longestWordPlayed;
    std::string highestScoreWordPlayed;
    int highestScorePlayed = 0;
    int highestCombo = 0;

    static const engine::JsonFieldTable<PeriodicallyTrackedStats>& JsonFields();
};

// The player's lifetime statistics and the profile's saved fields,
// "player-stats/player-stats.json", with one copy of the word and score
// records per period. A played word (by the rules of its callers) replaces
// a record only when strictly longer or higher.
class PlayerStatsProgressionDataModel : public ProgressionDataModel {
public:
    std::string playerName;
    SerializableDateTimeDataModel installDate;
    // The name of the chosen profile picture.
    std::string playerProfileImageName;
    // Saved, but nothing sets or reads it.
    bool playerProfileOpened = false;
    bool playerProfileFtueSeen = false;
    int totalStarsCollected = 0;
    std::string longestWordPlayed;
    std::string highestScoreWordPlayed;
    int highestScorePlayed = 0;
    // Levels won without a failure or restart counting against them.
    int firstTryWins = 0;
    int highestCombo = 0;
    // Every distinct word played; saved as a JSON array.
    std::set<std::string> wordsPlayed;
    // Rounds ended, won or not.
    int gamesPlayed = 0;
    PeriodicallyTrackedStats dailyStats;
    PeriodicallyTrackedStats weeklyStats;
    PeriodicallyTrackedStats monthlyStats;
    PeriodicallyTrackedStats yearlyStats;

    void Initialise() override;
    // A file may leave out (or null) the words played and the lifetime
    // words: they read as empty.
    void Validate() override;

    void RestoreDaily() { dailyStats = {}; }
    void RestoreWeekly() { weeklyStats = {}; }
    void RestoreMonthly() { monthlyStats = {}; }
    void RestoreYearly() { yearlyStats = {}; }

    static const engine::JsonFieldTable<PlayerStatsProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
