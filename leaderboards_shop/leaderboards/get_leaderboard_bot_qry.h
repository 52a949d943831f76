/*
 * Looks up a bot by guid in the current progression data and shares ownership of it; missing data
 * and an unknown guid both give null, so callers must check.
 */
#pragma once

#include <memory>
#include <string_view>

#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"

namespace lexiburst {

struct GetLeaderboardBotQry {
    // The saved bot with that guid, or none.
    static std::shared_ptr<LeaderboardBotProgressionDataModel> Execute(std::string_view guid) {
        const auto& data = LeaderboardsProgressionService::ProgressionData();
        if (!data) return nullptr;
        const auto it = data->bots.find(std::string(guid));
        return it == data->bots.end() ? nullptr : it->second;
    }
};

}  // namespace lexiburst
