#pragma once

#include <deque>
#include <memory>
#include <string>

#include "leaderboards_shop/leaderboards/leaderboard_progression_data_model.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst::test {

// Hands out the draws a test lines up, then a fixed fallback: doubles 0.5,
// integers the low end of the range.
class ScriptedRandom : public IRandomGenerator {
public:
    std::deque<double> doubles;
    std::deque<int> ints;

    double NextDouble() override {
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

// A distribution that always gives `value`.
AlphaBetaMinMaxRatioDataModel Fixed(float value);

// Bots config whose every distribution is fixed: one win band from level 0,
// one stat profile from level 0, one unique-words row.
LeaderboardBotsConfigDataModel FixedBotsConfig();

// The packaged leaderboards section of the offline meta settings.
std::shared_ptr<LeaderboardsConfigDataModel> PackagedLeaderboardsConfig();

}  // namespace lexiburst::test
