#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboard_progression_data_model.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// What a simulation run does to the rest of the game (analytics, for one),
// kept in the order the run produced it, for the main thread to carry out:
// the run itself never touches the game's services from its own thread.
class LeaderboardsSimulationEffects {
public:
    void Add(std::function<void()> effect) { _effects.push_back(std::move(effect)); }
    // Hands over every effect, in order, and starts an empty list.
    std::vector<std::function<void()>> Take() { return std::exchange(_effects, {}); }
    std::size_t size() const { return _effects.size(); }
    bool empty() const { return _effects.empty(); }

private:
    std::vector<std::function<void()>> _effects;
};

// Everything a leaderboards command works on. The driver hands its own
// copies (the model, the config snapshot, the run's generator), so the same
// commands serve the simulation thread and the tests, and none of them reads
// the static states behind these.
struct LeaderboardsSimulationContext {
    LeaderboardProgressionDataModel& data;
    const LeaderboardsConfigDataModel& config;
    IRandomGenerator& random;
    // "Now" of the run: where new bots are dated from and leagues start.
    engine::DateTime simulationTime;
    // The player's total level progress, read on the main thread beforehand.
    int totalLevelProgress = 0;
    // Inside a run, where its effects are queued; none outside a run, where
    // each effect happens at once.
    LeaderboardsSimulationEffects* effects = nullptr;

    void Post(std::function<void()> effect) const {
        if (effects)
            effects->Add(std::move(effect));
        else
            effect();
    }

    int MaxLevel() const { return config.botsConfig.levels.max; }
    const LeaguesConfigDataModel& Leagues() const { return config.leaguesConfig; }
};

// Where a tier stands in the configured order (lowest first), its id
// compared ignoring case as everywhere saved ids meet configured ones; none
// when it is not configured.
std::optional<std::size_t> FindLeagueTierIndex(const LeaguesConfigDataModel& leagues, std::string_view leagueId);
const LeagueTierConfigDataModel* FindLeagueTier(const LeaguesConfigDataModel& leagues, std::string_view leagueId);

}  // namespace lexiburst
