#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboard_progression_data_model.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst::test {

// Hands out the draws a test lines up, then a fixed fallback: doubles 0.5,
// integers the low end of the range.
class ScriptedRandom : public IRandomGenerator {
public:
    std::deque<double> doubles;
    std::deque<int> ints;
    int doublesDrawn = 0;

    double NextDouble() override {
        ++doublesDrawn;
        if (doubles.empty()) return 0.5;
        const double value = doubles.front();
        doubles.pop_front();
        return value;
    }
    int Next(int minInclusive, int maxExclusive) override {
        if (ints.empty()) return minInclusive;
        const int value = ints.front();
        ints.pop_front();
        return value < minInclusive || value >= maxExclusive ? minInclusive : value;
    }
};

// A distribution that always gives `value`. Each sample still takes six
// draws (two gamma samples of shape 1, each accepting its first round on
// draws of 0.5), which scripted draws must step over.
AlphaBetaMinMaxRatioDataModel Fixed(float value);
inline constexpr int FixedSampleDraws = 6;
// Lines up `count` fixed samples' worth of fallback draws.
void SkipFixedSamples(ScriptedRandom& random, int count);

// Bots config whose every distribution is fixed: one win band from level 0,
// one stat profile from level 0, one unique-words row.
LeaderboardBotsConfigDataModel FixedBotsConfig();

// The packaged leaderboards section of the offline meta settings.
std::shared_ptr<LeaderboardsConfigDataModel> PackagedLeaderboardsConfig();

// Three tiers, lowest first: "Bronze", "Silver" and "Gold" (ids
// "league_bronze" and so on), each promoting at 100 stars and drawing at the
// middle of the list on fallback draws; 30 bots a league, 5 promoted and 5
// demoted, 7 days long, leagues on.
LeaguesConfigDataModel TieredLeaguesConfig();

// A bot that plays: not maxed nor churned, level 10, local, with the given
// score, and a league record when a tier is given.
std::shared_ptr<LeaderboardBotProgressionDataModel> MakeBot(const std::string& guid, float botScore = 1.0f,
                                                            const std::string& leagueId = {}, int leagueStars = 0);

// A save, a config and a generator for the commands to work on, with the
// context that hands them over.
struct LeaderboardsWorld {
    LeaderboardsWorld();

    LeaderboardProgressionDataModel data;
    LeaderboardsConfigDataModel config;
    ScriptedRandom scripted;
    IRandomGenerator* random = &scripted;
    engine::DateTime now{2026, 3, 10, 15, 0, 0, 0, engine::DateTimeKind::Local};
    int totalLevelProgress = 12;
    LeaderboardsSimulationEffects* effects = nullptr;

    LeaderboardsSimulationContext Context() {
        return LeaderboardsSimulationContext{data, config, *random, now, totalLevelProgress, effects};
    }
    LeaderboardBotProgressionDataModel& Add(std::shared_ptr<LeaderboardBotProgressionDataModel> bot);
    LeaderboardBotProgressionDataModel& Bot(const std::string& guid) { return *data.bots.at(guid); }
    // Gives the player a league in that tier holding the given bots.
    LeagueProgressionDataModel& PlayerLeague(const std::string& tierId, const std::vector<std::string>& guids = {});
};

}  // namespace lexiburst::test
