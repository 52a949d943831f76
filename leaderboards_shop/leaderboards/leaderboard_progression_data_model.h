/*
 * Defines the data that the leaderboards keep between sessions, from the save as a whole down to a
 * bot's single session. The save owns the bots and the player's league. A bot keeps its starting
 * figures, its traits, its plan for a day and its live totals side by side. Small parts are held
 * by value and copied by plain assignment; parts that may be absent sit behind a shared_ptr, where
 * null has a meaning, and have a DeepCopy written by hand.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "engine/json/json_fwd.h"
#include "foundation/persistence/deep_copyable.h"
#include "foundation/persistence/progression_data_model.h"
#include "foundation/random/tracked_random.h"
#include "foundation/records/serializable_date_time_data_model.h"
#include "leaderboards_shop/leaderboards/insertion_ordered_set.h"

namespace lexiburst {

// Saved as its number: never renumber.
enum class LeagueOutcome { None = 0, Stay = 1, Promotion = 2, Demotion = 3 };

struct WinRateBand {
    int minLevel = 0;
    float winRate = 0.0f;

    // A plain copy is deep enough, as the band holds only values. A pointer member would break
    // that.
    WinRateBand DeepCopy() const { return *this; }
    static const engine::JsonFieldTable<WinRateBand>& JsonFields();
};

// A bot as it was created.
struct LeaderboardBotBaselineDataModel {
    // These nine figures have counterparts in LeaderboardBotStatsDataModel, so a bot's start can
    // be set against where it stands now.
    int totalAttempts = 0;
    int totalWins = 0;
    int allTimeStars = 0;
    int level = 0;
    std::string longestWord;
    int longestWordLength = 0;
    int highestCombo = 0;
    int highestScoreWord = 0;
    int uniqueWords = 0;

    LeaderboardBotBaselineDataModel DeepCopy() const { return *this; }
    static const engine::JsonFieldTable<LeaderboardBotBaselineDataModel>& JsonFields();
};

// The traits that shape how a bot plays. The last two fields are derived and go stale if the
// others change without them.
struct LeaderboardBotAttributesDataModel {
    int daysUntilChurn = 0;
    float percentageDaysPlayed = 0.0f;
    float attemptsPerDay = 0.0f;
    float starsPerWin = 0.0f;
    std::vector<WinRateBand> winRateBands;  // ascending by minLevel
    float winRate = 0.0f;                   // the mean of the bands' rates
    // Comes out as expected stars per day: a win rate of 0.5, 10 attempts and 2 stars per win give
    // 10.
    float botScore = 0.0f;                  // winRate × attemptsPerDay × starsPerWin

    LeaderboardBotAttributesDataModel DeepCopy() const { return *this; }
    static const engine::JsonFieldTable<LeaderboardBotAttributesDataModel>& JsonFields();
};

// The records a day's plan carries, as values; the plan's gains are kept apart from them.
struct BotActivityUpgradesDataModel {
    int longestWordLength = 0;
    std::string longestWord;
    int highestCombo = 0;
    int highestScoreWord = 0;

    BotActivityUpgradesDataModel DeepCopy() const { return *this; }
    static const engine::JsonFieldTable<BotActivityUpgradesDataModel>& JsonFields();
};

// What a bot means to do on one day.
struct BotActivityDailyPlanDataModel {
    BotActivityUpgradesDataModel upgrades;
    int attempts = 0;
    int wins = 0;
    float starsPerWin = 0.0f;
    int stars = 0;
    float winRate = 0.0f;
    int longestWordLengthGain = 0;
    int highestComboGain = 0;
    int highestScoreGain = 0;
    // One entry per session, so its length is the session count.
    std::vector<int> hoursActiveInDay;

    // Worked out on each call, so it cannot drift from the hours: {9, 13, 20} gives 3.
    int TotalSessions() const { return static_cast<int>(hoursActiveInDay.size()); }

    // The vector and strings copy their own contents, so plain assignment shares nothing.
    BotActivityDailyPlanDataModel DeepCopy() const { return *this; }
    static const engine::JsonFieldTable<BotActivityDailyPlanDataModel>& JsonFields();
};

struct BotActivitySessionDataModel {
    int attempts = 0;
    int wins = 0;
    int stars = 0;

    BotActivitySessionDataModel DeepCopy() const { return *this; }
    static const engine::JsonFieldTable<BotActivitySessionDataModel>& JsonFields();
};

// Held by pointer in the bot, which is why it has a virtual DeepCopy that returns a new object.
struct LeaderboardBotActivityDataModel : IDeepCopyable<LeaderboardBotActivityDataModel> {
    SerializableDateTimeDataModel activityDayTimestamp;
    bool activeThisDay = false;
    BotActivityDailyPlanDataModel dailyPlan;
    // Hour of day (0..23) to that hour's session.
    std::map<int, BotActivitySessionDataModel> sessionPlans;

    std::shared_ptr<LeaderboardBotActivityDataModel> DeepCopy() const override;
    static const engine::JsonFieldTable<LeaderboardBotActivityDataModel>& JsonFields();
};

// The live totals of a bot.
struct LeaderboardBotStatsDataModel {
    int totalAttempts = 0;
    int totalWins = 0;
    int allTimeStars = 0;
    int level = 0;
    int uniqueWords = 0;
    int longestWordLength = 0;
    std::string longestWord;
    int highestCombo = 0;
    int highestScoreWord = 0;

    LeaderboardBotStatsDataModel DeepCopy() const { return *this; }
    static const engine::JsonFieldTable<LeaderboardBotStatsDataModel>& JsonFields();
};

struct LeaderboardBotMonthlyLeaderboardDataModel {
    int leaderboardStars = 0;

    LeaderboardBotMonthlyLeaderboardDataModel DeepCopy() const { return *this; }
    static const engine::JsonFieldTable<LeaderboardBotMonthlyLeaderboardDataModel>& JsonFields();
};

struct LeaderboardBotLeagueDataModel : IDeepCopyable<LeaderboardBotLeagueDataModel> {
    std::string leagueID;
    int leagueStars = 0;
    // None also stands for no outcome waiting.
    LeagueOutcome pendingLeagueOutcome = LeagueOutcome::None;

    std::shared_ptr<LeaderboardBotLeagueDataModel> DeepCopy() const override;
    static const engine::JsonFieldTable<LeaderboardBotLeagueDataModel>& JsonFields();
};

// One simulated opponent.
class LeaderboardBotProgressionDataModel : public ProgressionDataModel,
                                           public IDeepCopyable<LeaderboardBotProgressionDataModel> {
public:
    // Stored in the bot as well as in the map, so the two must be kept equal.
    std::string guid;  // its key in the bots
    std::string name;
    std::string profilePictureId;
    bool isLocal = false;
    SerializableDateTimeDataModel installTimestamp;
    LeaderboardBotBaselineDataModel baseline;
    LeaderboardBotAttributesDataModel attributes;
    // Check before use; a null here is a normal state, not an error.
    std::shared_ptr<LeaderboardBotActivityDataModel> activity;  // none without a plan
    LeaderboardBotStatsDataModel stats;
    LeaderboardBotMonthlyLeaderboardDataModel monthlyLeaderboard;
    std::shared_ptr<LeaderboardBotLeagueDataModel> league;  // none until it first joins a league
    bool churned = false;
    bool maxed = false;
    SerializableDateTimeDataModel churnStartDayTimestamp;

    // Either flag alone is enough to make a bot inactive.
    bool IsActive() const { return !maxed && !churned; }

    std::shared_ptr<LeaderboardBotProgressionDataModel> DeepCopy() const override;
    static const engine::JsonFieldTable<LeaderboardBotProgressionDataModel>& JsonFields();
};

// The player's league.
class LeagueProgressionDataModel : public ProgressionDataModel, public IDeepCopyable<LeagueProgressionDataModel> {
public:
    std::string leagueTierID;
    // IsLeagueFinishedQry adds daysPerLeague to this: a start on the 1st with 7 days ends the
    // league from 00:00 on the 8th.
    SerializableDateTimeDataModel leagueStartTimeStamp;  // 00:00 of the start day
    int starsEarned = 0;
    InsertionOrderedSet botsInLeague;
    std::string previousLeagueTierID;
    // While this is not None, IsLeagueFinishedQry returns false, so one league is not finished
    // twice.
    LeagueOutcome pendingLeagueCompletionOutcome = LeagueOutcome::None;
    // While set, IsLeagueFinishedQry returns false whatever the start time says.
    bool leagueCreationPending = false;
    bool leagueCompletionPending = false;
    bool leagueAutoPromotionPending = false;
    bool leagueChangePending = false;

    std::shared_ptr<LeagueProgressionDataModel> DeepCopy() const override;
    static const engine::JsonFieldTable<LeagueProgressionDataModel>& JsonFields();
};

// Bot guid to bot, in the order the bots were added: every walk over them,
// and so every random draw made while walking, is the same each run.
using LeaderboardBots = nlohmann::ordered_map<std::string, std::shared_ptr<LeaderboardBotProgressionDataModel>>;

// The leaderboards save: the bots, the player's month and league, and where
// the simulation stands.
class LeaderboardProgressionDataModel : public ProgressionDataModel, public IDeepCopyable<ProgressionDataModel> {
public:
    bool initialised = false;
    // Counts only while the config has leaderboards enabled; IsLeaderboardsUnlockedQry checks
    // both.
    bool unlocked = false;
    // Saved with the bots, because the same draws need both the same state and the same bot order.
    TrackedRandomState randomState;
    SerializableDateTimeDataModel lastLeaderboardUpdateTimestamp;
    int simulationHoursAdditive = 0;
    LeaderboardBots bots;
    SerializableDateTimeDataModel monthlyLeaderboardTimestamp;
    int monthlyLeaderboardStarsEarned = 0;
    std::shared_ptr<LeagueProgressionDataModel> league;  // none until leagues are set up
    int leaguesStarted = 0;
    int leaguesFinished = 0;
    bool seenUnlock = false;
    bool ftueSeen = false;

    // Clears only this flag; bots, league and counters stay as they are.
    void Initialise() override { initialised = false; }
    void Validate() override;
    void VersionUpgrade() override;

    // Returns the base type for code that handles saves in general; call Copy where the concrete
    // type is needed.
    std::shared_ptr<ProgressionDataModel> DeepCopy() const override { return Copy(); }
    std::shared_ptr<LeaderboardProgressionDataModel> Copy() const;

    static const engine::JsonFieldTable<LeaderboardProgressionDataModel>& JsonFields();

private:
    // Run by Validate and VersionUpgrade before they walk the bots.
    void DropMissingBots();
};

}  // namespace lexiburst
