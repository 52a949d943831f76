/*
 * Finds a configured league tier by id with a linear scan, the first match winning when ids
 * repeat.
 */
#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

#include "engine/text/invariant_text.h"

namespace lexiburst {

std::optional<std::size_t> FindLeagueTierIndex(const LeaguesConfigDataModel& leagues, std::string_view leagueId) {
    for (std::size_t i = 0; i < leagues.tiers.size(); ++i)
        if (engine::EqualsIgnoreCase(leagues.tiers[i].leagueID, leagueId)) return i;
    return std::nullopt;
}

const LeagueTierConfigDataModel* FindLeagueTier(const LeaguesConfigDataModel& leagues, std::string_view leagueId) {
    const auto index = FindLeagueTierIndex(leagues, leagueId);
    // The pointer aims into the tiers vector, so it is valid only while that vector stays
    // unchanged.
    return index ? &leagues.tiers[*index] : nullptr;
}

}  // namespace lexiburst
