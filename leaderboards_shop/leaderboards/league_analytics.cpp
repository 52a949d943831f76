/*
 * Turns league starts and ends into analytics calls posted through the simulation context. Each
 * call carries copies of its values, because the effect may run later, when the context and the
 * caller's strings are gone. StatusOf and TierNameOf produce the lower-case texts for outcomes and
 * tiers.
 */
#include "leaderboards_shop/leaderboards/league_analytics.h"

#include <optional>

#include "engine/text/invariant_text.h"
#include "host_bridge/host/host_builder.h"
#include "sdk/analytics/pipeline/analytics_interface.h"

namespace lexiburst {

namespace {

std::shared_ptr<bfn::IAnalytics> HostAnalytics() {
    HostBuilder* builder = HostBuilder::Instance();
    // Null without a host builder, and the senders then drop the event.
    return builder ? builder->Analytics() : nullptr;
}

}  // namespace

void LeagueAnalytics::LeagueStarted(const LeaderboardsSimulationContext& context, const std::string& tierName,
                                    int eventCount) {
    const int level = context.totalLevelProgress;
    context.Post([level, tierName, eventCount] {
        // Looked up when the effect runs, not when it is posted, so a queued event uses whatever
        // analytics the host has by then.
        if (const auto analytics = HostAnalytics())
            analytics->SendWordGame_EventStartEvent(bfn::AnalyticsContentData(), std::nullopt, ArgumentValue, level,
                                                    tierName, eventCount);
    });
}

void LeagueAnalytics::LeagueEnded(const LeaderboardsSimulationContext& context, int missionsCompleted,
                                  const std::string& tierName, const std::string& status, int position,
                                  int eventCount) {
    const int level = context.totalLevelProgress;
    context.Post([level, missionsCompleted, tierName, status, position, eventCount] {
        if (const auto analytics = HostAnalytics())
            analytics->SendWordGame_EventEndEvent(bfn::AnalyticsContentData(), std::nullopt, ArgumentValue, level,
                                                  missionsCompleted, tierName, status, position, eventCount);
    });
}

std::string LeagueAnalytics::StatusOf(LeagueOutcome outcome) {
    switch (outcome) {
        case LeagueOutcome::Stay:
            return "stay";
        case LeagueOutcome::Promotion:
            return "promotion";
        case LeagueOutcome::Demotion:
            return "demotion";
        case LeagueOutcome::None:
            // None shares the fallback below with values outside the enumeration.
            break;
    }
    return "none";
}

std::string LeagueAnalytics::TierNameOf(const LeaguesConfigDataModel& leagues, const std::string& leagueId) {
    const auto* tier = FindLeagueTier(leagues, leagueId);
    // A tier named Gold gives gold, whatever the case of the id passed in.
    return tier ? engine::ToLowerInvariant(tier->name) : std::string();
}

}  // namespace lexiburst
