/*
 * Turns the bots' average habits into a concrete plan for one day. For a bot that plays, the
 * totals are drawn first, then the hours, the upgrades and the split of the totals over those
 * hours. The result sits in the bot's activity, which the hourly and daily simulation read later.
 * The steps share one generator, so changing the order of the draws changes what a given state
 * produces.
 */
#include "leaderboards_shop/leaderboards/schedule_leaderboards_day_simulation_cmd.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "engine/core/log.h"
#include "foundation/pools/collection_pooling.h"
#include "foundation/random/random_math_utils.h"
#include "foundation/random/value_probability_container.h"
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_bot_maxed_rules.h"

namespace lexiburst {

namespace {

// Halves follow the floating-point rounding mode, by default to the even neighbour: 2.5 gives 2
// and 3.5 gives 4.
int Nearest(double value) { return static_cast<int>(std::nearbyint(value)); }
int Floor(double value) { return static_cast<int>(std::floor(value)); }

bool SameCalendarDay(const engine::DateTime& a, const engine::DateTime& b) { return a.Date() == b.Date(); }

// The pooled set goes back to the pool however the draws end.
class RentedHourSet {
public:
    RentedHourSet() : _set(CollectionPooling::HashSetIntPool.Rent()) {}
    ~RentedHourSet() { CollectionPooling::HashSetIntPool.Return(std::move(_set)); }
    // A copy would return a second set for one rental.
    RentedHourSet(const RentedHourSet&) = delete;
    RentedHourSet& operator=(const RentedHourSet&) = delete;
    std::unordered_set<int>& operator*() { return _set; }

private:
    std::unordered_set<int> _set;
};

}  // namespace

void ScheduleLeaderboardsDaySimulationCmd::Execute(const LeaderboardsSimulationContext& context,
                                                   const engine::DateTime& day) {
    const auto& sampling = context.config.botsConfig.sampling;
    for (auto& [guid, bot] : context.data.bots) {
        if (!bot || !bot->IsActive()) continue;
        // A bot already planned for this day is left as it is, so a second call for the same day
        // draws nothing for it.
        if (!bot->activity)
            bot->activity = std::make_shared<LeaderboardBotActivityDataModel>();
        else if (SameCalendarDay(bot->activity->activityDayTimestamp.DateTime(), day))
            continue;

        bot->activity->activityDayTimestamp.SetDateTime(day);
        // With a share of 0.7, a draw of 0.65 means the bot plays and 0.8 that it rests.
        bot->activity->activeThisDay = context.random.NextDouble() <= bot->attributes.percentageDaysPlayed;
        if (!bot->activity->activeThisDay) continue;

        CreateDailyTotals(*bot, sampling.dailyDispersion, context.config, context.random);
        // The totals step drops the activity of a bot that has no level left.
        if (bot->activity) CreateBotActivitySessions(*bot, sampling.dailyDispersion, context.random);
        // The session map always exists here; a plan whose hours it does not
        // all hold is the same fault: sessions that will never be played.
        if (bot->activity && bot->activity->activeThisDay &&
            bot->activity->sessionPlans.size() != bot->activity->dailyPlan.hoursActiveInDay.size())
            engine::Log::Error("Bot is active but session plans is null?");
    }
}

void ScheduleLeaderboardsDaySimulationCmd::CreateDailyTotals(LeaderboardBotProgressionDataModel& bot,
                                                             const BotDailyDispersionConfigDataModel& dailyDispersion,
                                                             const LeaderboardsConfigDataModel& config,
                                                             IRandomGenerator& random) {
    const int maxLevel = config.botsConfig.levels.max;
    if (LeaderboardBotMaxedRules::NoRoomForDailyTotals(bot.stats.level, maxLevel)) {
        bot.activity.reset();
        bot.maxed = true;
        return;
    }
    // A win is worth one level, so the levels left are also the wins left.
    const int room = maxLevel - bot.stats.level;

    if (!bot.activity) bot.activity = std::make_shared<LeaderboardBotActivityDataModel>();
    // Starts from an empty plan, so hours and upgrades of an earlier day do not linger.
    auto& plan = bot.activity->dailyPlan = BotActivityDailyPlanDataModel{};

    plan.longestWordLengthGain = Floor(dailyDispersion.longestWord.Sample(&random));
    plan.highestComboGain = Floor(dailyDispersion.highestCombo.Sample(&random));
    plan.highestScoreGain = Floor(dailyDispersion.highestScore.Sample(&random));

    const auto& attributes = bot.attributes;
    plan.attempts = Nearest(std::max(
        0.0f, RandomMathUtils::RandomWithinDispersion(attributes.attemptsPerDay, dailyDispersion.attempts, &random)));
    plan.winRate = std::clamp(
        RandomMathUtils::RandomWithinDispersion(attributes.winRate, dailyDispersion.winRate, &random), 0.0f, 1.0f);
    plan.starsPerWin = std::max(
        0.0f, RandomMathUtils::RandomWithinDispersion(attributes.starsPerWin, dailyDispersion.starsPerWin, &random));

    // Rounded down at each step: 7 attempts at a win rate of 0.45 give 3 wins, and 2.5 stars per
    // win then give 7 stars.
    plan.wins = Floor(static_cast<double>(plan.winRate) * plan.attempts);
    plan.stars = Floor(static_cast<double>(plan.starsPerWin) * plan.wins);

    if (plan.wins > room) {
        // Attempts and stars shrink in the same proportion as the wins.
        const double share = static_cast<double>(room) / static_cast<double>(plan.wins);
        // With room for 2 of 5 wins the share is 0.4, so 9 attempts become 3 and 13 stars become
        // 5.
        plan.attempts = Floor(share * plan.attempts);
        plan.stars = Floor(share * plan.stars);
        plan.wins = room;
    }
}

// Needs an activity whose totals are already drawn. The hours come first, because the split at the
// end walks them.
void ScheduleLeaderboardsDaySimulationCmd::CreateBotActivitySessions(
    LeaderboardBotProgressionDataModel& bot, const BotDailyDispersionConfigDataModel& dailyDispersion,
    IRandomGenerator& random) {
    auto& plan = bot.activity->dailyPlan;
    const int sessions =
        IntProbabilityContainer::GetRandomAmountFromWeightedProbabilities(dailyDispersion.sessionsPerDay, &random);
    plan.hoursActiveInDay = CalculateUniqueSessionHours(dailyDispersion.startHourOfDay, sessions, random);
    plan.upgrades = CalculateUpgrades(bot, plan, random);
    bot.activity->sessionPlans = CalculateSessions(plan, random);
}

std::vector<int> ScheduleLeaderboardsDaySimulationCmd::CalculateUniqueSessionHours(
    const AlphaBetaMinMaxRatioDataModel& startHourOfDay, int sessions, IRandomGenerator& random) {
    std::vector<int> hours;
    const std::size_t wanted = static_cast<std::size_t>(std::clamp(sessions, 0, MaxSessionHours));
    RentedHourSet seen;
    // Repeats use up draws: wanting 3 hours, the draws 9, 14, 9, 20 give 9, 14 and 20. When the
    // draws run out first, the day simply has fewer hours.
    for (int draw = 0; draw < MaxSessionHourDraws && hours.size() < wanted; ++draw) {
        const int hour = std::clamp(Floor(startHourOfDay.Sample(&random)), 0, 23);
        if ((*seen).insert(hour).second) hours.push_back(hour);
    }
    return hours;
}

BotActivityUpgradesDataModel ScheduleLeaderboardsDaySimulationCmd::CalculateUpgrades(
    const LeaderboardBotProgressionDataModel& bot, const BotActivityDailyPlanDataModel& plan,
    IRandomGenerator& random) {
    BotActivityUpgradesDataModel upgrades;
    // A gain equal to the record is no upgrade, and no word is drawn for it.
    if (bot.stats.longestWordLength < plan.longestWordLengthGain) {
        upgrades.longestWordLength = plan.longestWordLengthGain;
        upgrades.longestWord = CreateLeaderboardBotQry::RandomWordOfLength(plan.longestWordLengthGain, random);
    }
    if (bot.stats.highestCombo < plan.highestComboGain) upgrades.highestCombo = plan.highestComboGain;
    if (bot.stats.highestScoreWord < plan.highestScoreGain) upgrades.highestScoreWord = plan.highestScoreGain;
    return upgrades;
}

std::map<int, BotActivitySessionDataModel> ScheduleLeaderboardsDaySimulationCmd::CalculateSessions(
    const BotActivityDailyPlanDataModel& plan, IRandomGenerator& random) {
    std::map<int, BotActivitySessionDataModel> sessions;
    int attempts = plan.attempts;
    int wins = plan.wins;
    int stars = plan.stars;
    int hoursLeft = plan.TotalSessions();
    for (const int hour : plan.hoursActiveInDay) {
        BotActivitySessionDataModel session;
        // The last hour drawn, which need not be the latest on the clock.
        if (hoursLeft == 1) {
            session = {attempts, wins, stars};
        } else {
            // Say 10 attempts, 5 wins and 12 stars go over two hours and the first slice is 4.6:
            // it gets 4 attempts, 2 wins and 4 stars, and the last hour gets 6, 3 and 8.
            session.attempts = Floor(RandomMathUtils::SliceTotalIntoParts(static_cast<float>(attempts), hoursLeft,
                                                                          SessionSliceNoise, &random));
            // The rates come from what is still left, so what rounding down loses here passes on
            // to later hours. A zero total gives a rate of zero instead of a division by zero.
            const double winsPerAttempt = attempts > 0 ? static_cast<double>(wins) / attempts : 0.0;
            session.wins = Floor(winsPerAttempt * session.attempts);
            const double starsPerWin = wins > 0 ? static_cast<double>(stars) / wins : 0.0;
            session.stars = Floor(starsPerWin * session.wins);
        }
        sessions[hour] = session;
        attempts = std::max(0, attempts - session.attempts);
        wins = std::max(0, wins - session.wins);
        stars = std::max(0, stars - session.stars);
        --hoursLeft;
    }
    return sessions;
}

}  // namespace lexiburst
