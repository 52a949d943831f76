#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "foundation/random/alpha_beta_ratio_data_model.h"
#include "foundation/random/value_probability_container.h"
#include "foundation/random/value_range.h"

namespace lexiburst {

// Unique words a bot is credited per attempt once it has made `minAttempts`.
struct UniqueWordsDataModel {
    int minAttempts = 0;
    int amount = 0;

    static const engine::JsonFieldTable<UniqueWordsDataModel>& JsonFields();
};

// A bot's win rate from the level `minLevel` on.
struct BotWinRateLevelBandsConfigDataModel {
    int minLevel = 0;
    AlphaBetaMinMaxRatioDataModel winRate;

    static const engine::JsonFieldTable<BotWinRateLevelBandsConfigDataModel>& JsonFields();
};

// The distributions a new bot's behaviour and history are drawn from.
struct BotInitialisationConfigDataModel {
    AlphaBetaMinMaxRatioDataModel churnCohortDay;
    AlphaBetaRatioDataModel percentageDaysPlayed;
    AlphaBetaMinMaxRatioDataModel attemptsPerDay;
    std::vector<BotWinRateLevelBandsConfigDataModel> winRates;
    AlphaBetaMinMaxRatioDataModel starsPerWin;
    AlphaBetaMinMaxRatioDataModel daysInstalledBeforeUser;
    float localPlayerProbability = 0.0f;
    // A name draw above it gives a "User-" name, at or below it a made-up one.
    float generateUsernameProbability = 0.0f;

    static const engine::JsonFieldTable<BotInitialisationConfigDataModel>& JsonFields();
};

// Starting word statistics of bots from the level `minLevel` on.
struct BotStatProfileConfigDataModel {
    int minLevel = 0;
    AlphaBetaMinMaxRatioDataModel longestWord;
    AlphaBetaMinMaxRatioDataModel highestCombo;
    AlphaBetaMinMaxRatioDataModel highestScore;

    static const engine::JsonFieldTable<BotStatProfileConfigDataModel>& JsonFields();
};

// How much one simulated day of a bot strays from its averages.
struct BotDailyDispersionConfigDataModel {
    float attempts = 0.0f;
    float starsPerWin = 0.0f;
    float winRate = 0.0f;
    AlphaBetaMinMaxRatioDataModel longestWord;
    AlphaBetaMinMaxRatioDataModel highestCombo;
    AlphaBetaMinMaxRatioDataModel highestScore;
    AlphaBetaMinMaxRatioDataModel startHourOfDay;
    std::vector<IntProbabilityContainer> sessionsPerDay;

    static const engine::JsonFieldTable<BotDailyDispersionConfigDataModel>& JsonFields();
};

struct BotSamplingConfigDataModel {
    BotInitialisationConfigDataModel botInitialisationConfig;
    std::vector<BotStatProfileConfigDataModel> statProfiles;
    BotDailyDispersionConfigDataModel dailyDispersion;

    static const engine::JsonFieldTable<BotSamplingConfigDataModel>& JsonFields();
};

struct LeaderboardBotsConfigDataModel {
    int count = 0;
    int shownAmount = 0;
    // `levels.max` is the highest level a bot reaches; bots there are maxed.
    IntRange levels;
    std::vector<UniqueWordsDataModel> uniqueWordsPerAttempt;
    BotSamplingConfigDataModel sampling;

    static const engine::JsonFieldTable<LeaderboardBotsConfigDataModel>& JsonFields();
};

struct LeagueTierConfigDataModel {
    std::string name;
    std::string leagueID;
    int autoPromotionStars = 0;
    // Where in the score-ordered candidates this tier draws its bots.
    AlphaBetaRatioDataModel ratio;

    static const engine::JsonFieldTable<LeagueTierConfigDataModel>& JsonFields();
};

// Its own `enabled` switches leagues alone, the monthly board staying on.
struct LeaguesConfigDataModel : BaseConfigDataModel {
    int daysPerLeague = 0;
    int botAmount = 0;
    bool useLocalOnly = false;
    int promotion = 0;
    int demotion = 0;
    std::vector<LeagueTierConfigDataModel> tiers;  // lowest first

    static const engine::JsonFieldTable<LeaguesConfigDataModel>& JsonFields();
};

// The "leaderboardsConfig" member of the meta config.
struct LeaderboardsConfigDataModel : BaseConfigDataModel {
    int unlockLevel = 0;
    LeaderboardBotsConfigDataModel botsConfig;
    LeaguesConfigDataModel leaguesConfig;

    static const engine::JsonFieldTable<LeaderboardsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
