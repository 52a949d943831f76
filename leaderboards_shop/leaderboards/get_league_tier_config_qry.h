#pragma once

#include <memory>
#include <string_view>

#include "engine/text/invariant_text.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"

namespace lexiburst {

struct GetLeagueTierConfigQry {
    // The configured tier whose `leagueID` matches, ignoring case (saved ids
    // may be spelt otherwise than the config spells them); none without a
    // config or a match. It keeps its config alive.
    static std::shared_ptr<const LeagueTierConfigDataModel> Execute(std::string_view leagueId) {
        const auto& config = LeaderboardsConfigState::Config();
        if (!config) return nullptr;
        for (const auto& tier : config->leaguesConfig.tiers)
            if (engine::EqualsIgnoreCase(tier.leagueID, leagueId))
                return std::shared_ptr<const LeagueTierConfigDataModel>(config, &tier);
        return nullptr;
    }
};

}  // namespace lexiburst
