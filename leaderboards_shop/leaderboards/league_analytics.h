#pragma once

#include <string>

#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// The league start and end events. They are handed to the context, which
// queues them for the main thread inside a run and sends them at once
// outside one; they go through the host's analytics, and nowhere while
// there is none.
struct LeagueAnalytics {
    static constexpr const char* ArgumentValue = "Leagues";
    static constexpr const char* AutoPromotionStatus = "autopromotion";

    static void LeagueStarted(const LeaderboardsSimulationContext& context, const std::string& tierName,
                              int eventCount);
    static void LeagueEnded(const LeaderboardsSimulationContext& context, int missionsCompleted,
                            const std::string& tierName, const std::string& status, int position, int eventCount);

    // "stay", "promotion", "demotion" (and "none").
    static std::string StatusOf(LeagueOutcome outcome);
    // The configured tier's name in lower case; empty for a tier not configured.
    static std::string TierNameOf(const LeaguesConfigDataModel& leagues, const std::string& leagueId);
};

}  // namespace lexiburst
