/*
 * Maps the leaderboards save to JSON and makes independent copies of it. Each model's JsonFields
 * ties key names to members, and a model that holds others relies on their tables in turn. Copying
 * starts at LeaderboardProgressionDataModel::Copy and goes down through the bots and the league,
 * giving each shared_ptr member an object of its own. Validate and VersionUpgrade first drop null
 * bots, then pass the call on to those left. A new saved field needs an entry in its table and,
 * where the copy is written out by hand, a line there too.
 */
#include "leaderboards_shop/leaderboards/leaderboard_progression_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;
using engine::MakeJsonFields;

const engine::JsonFieldTable<WinRateBand>& WinRateBand::JsonFields() {
    using M = WinRateBand;
    // Built on the first call and shared from then on. It holds pointers to members, not values,
    // so one table serves every band.
    static const auto table = MakeJsonFields<M>(JsonField("minLevel", &M::minLevel), JsonField("winRate", &M::winRate));
    return table;
}

const engine::JsonFieldTable<LeaderboardBotBaselineDataModel>& LeaderboardBotBaselineDataModel::JsonFields() {
    using M = LeaderboardBotBaselineDataModel;
    // The strings are the names used in saved files, so renaming one cuts it off from the value in
    // existing saves. A C++ member can be renamed freely as long as its string stays.
    static const auto table = MakeJsonFields<M>(
        JsonField("totalAttempts", &M::totalAttempts), JsonField("totalWins", &M::totalWins),
        JsonField("allTimeStars", &M::allTimeStars), JsonField("level", &M::level),
        JsonField("longestWord", &M::longestWord), JsonField("longestWordLength", &M::longestWordLength),
        JsonField("highestCombo", &M::highestCombo), JsonField("highestScoreWord", &M::highestScoreWord),
        JsonField("uniqueWords", &M::uniqueWords));
    return table;
}

const engine::JsonFieldTable<LeaderboardBotAttributesDataModel>& LeaderboardBotAttributesDataModel::JsonFields() {
    using M = LeaderboardBotAttributesDataModel;
    // The bands are saved along with winRate and botScore, although both follow from other
    // attributes; code that changes a band or a rate has to refresh them, as loading through this
    // table does not work them out.
    static const auto table = MakeJsonFields<M>(
        JsonField("daysUntilChurn", &M::daysUntilChurn), JsonField("percentageDaysPlayed", &M::percentageDaysPlayed),
        JsonField("attemptsPerDay", &M::attemptsPerDay), JsonField("starsPerWin", &M::starsPerWin),
        JsonField("winRateBands", &M::winRateBands), JsonField("winRate", &M::winRate),
        JsonField("botScore", &M::botScore));
    return table;
}

const engine::JsonFieldTable<BotActivityUpgradesDataModel>& BotActivityUpgradesDataModel::JsonFields() {
    using M = BotActivityUpgradesDataModel;
    // These keys also appear in the baseline and stats tables. Each table belongs to its own JSON
    // object, so the names do not clash.
    static const auto table = MakeJsonFields<M>(
        JsonField("longestWordLength", &M::longestWordLength), JsonField("longestWord", &M::longestWord),
        JsonField("highestCombo", &M::highestCombo), JsonField("highestScoreWord", &M::highestScoreWord));
    return table;
}

const engine::JsonFieldTable<BotActivityDailyPlanDataModel>& BotActivityDailyPlanDataModel::JsonFields() {
    using M = BotActivityDailyPlanDataModel;
    // `upgrades` is a nested object with its own table, while the gains beside it are plain
    // numbers. The session count is not saved, since TotalSessions takes it from hoursActiveInDay.
    static const auto table = MakeJsonFields<M>(
        JsonField("upgrades", &M::upgrades), JsonField("attempts", &M::attempts), JsonField("wins", &M::wins),
        JsonField("starsPerWin", &M::starsPerWin), JsonField("stars", &M::stars), JsonField("winRate", &M::winRate),
        JsonField("longestWordLengthGain", &M::longestWordLengthGain),
        JsonField("highestComboGain", &M::highestComboGain), JsonField("highestScoreGain", &M::highestScoreGain),
        JsonField("hoursActiveInDay", &M::hoursActiveInDay));
    return table;
}

const engine::JsonFieldTable<BotActivitySessionDataModel>& BotActivitySessionDataModel::JsonFields() {
    using M = BotActivitySessionDataModel;
    static const auto table = MakeJsonFields<M>(JsonField("attempts", &M::attempts), JsonField("wins", &M::wins),
                                                JsonField("stars", &M::stars));
    return table;
}

// Activity is held by shared_ptr, so copying the pointer alone would leave two bots changing the
// same plan. The result is a new object that shares nothing with this one.
std::shared_ptr<LeaderboardBotActivityDataModel> LeaderboardBotActivityDataModel::DeepCopy() const {
    auto copy = std::make_shared<LeaderboardBotActivityDataModel>();
    copy->activityDayTimestamp = activityDayTimestamp;
    copy->activeThisDay = activeThisDay;
    copy->dailyPlan = dailyPlan.DeepCopy();
    // The map is sorted by hour, so the copy walks its sessions in the same order as the original.
    for (const auto& [hour, session] : sessionPlans) copy->sessionPlans.emplace(hour, session.DeepCopy());
    return copy;
}

const engine::JsonFieldTable<LeaderboardBotActivityDataModel>& LeaderboardBotActivityDataModel::JsonFields() {
    using M = LeaderboardBotActivityDataModel;
    // sessionPlans is keyed by int, unlike the bots, whose keys are strings.
    static const auto table = MakeJsonFields<M>(
        JsonField("activityDayTimestamp", &M::activityDayTimestamp), JsonField("activeThisDay", &M::activeThisDay),
        JsonField("dailyPlan", &M::dailyPlan), JsonField("sessionPlans", &M::sessionPlans));
    return table;
}

const engine::JsonFieldTable<LeaderboardBotStatsDataModel>& LeaderboardBotStatsDataModel::JsonFields() {
    using M = LeaderboardBotStatsDataModel;
    // Holds the same nine keys as the baseline table, in another order. The two stay separate
    // objects in a bot, under "stats" and "baseline".
    static const auto table = MakeJsonFields<M>(
        JsonField("totalAttempts", &M::totalAttempts), JsonField("totalWins", &M::totalWins),
        JsonField("allTimeStars", &M::allTimeStars), JsonField("level", &M::level),
        JsonField("uniqueWords", &M::uniqueWords), JsonField("longestWordLength", &M::longestWordLength),
        JsonField("longestWord", &M::longestWord), JsonField("highestCombo", &M::highestCombo),
        JsonField("highestScoreWord", &M::highestScoreWord));
    return table;
}

const engine::JsonFieldTable<LeaderboardBotMonthlyLeaderboardDataModel>&
LeaderboardBotMonthlyLeaderboardDataModel::JsonFields() {
    using M = LeaderboardBotMonthlyLeaderboardDataModel;
    static const auto table = MakeJsonFields<M>(JsonField("leaderboardStars", &M::leaderboardStars));
    return table;
}

// Written out by hand because the league entry lives behind a shared_ptr; a field left out here
// would fall back to its default in the copy without any error.
std::shared_ptr<LeaderboardBotLeagueDataModel> LeaderboardBotLeagueDataModel::DeepCopy() const {
    auto copy = std::make_shared<LeaderboardBotLeagueDataModel>();
    copy->leagueID = leagueID;
    copy->leagueStars = leagueStars;
    copy->pendingLeagueOutcome = pendingLeagueOutcome;
    return copy;
}

const engine::JsonFieldTable<LeaderboardBotLeagueDataModel>& LeaderboardBotLeagueDataModel::JsonFields() {
    using M = LeaderboardBotLeagueDataModel;
    static const auto table =
        MakeJsonFields<M>(JsonField("leagueID", &M::leagueID), JsonField("leagueStars", &M::leagueStars),
                          JsonField("pendingLeagueOutcome", &M::pendingLeagueOutcome));
    return table;
}

// Copies one bot with everything it owns. `version` comes from the base class and has to be
// carried over by hand, since the new object starts from defaults.
std::shared_ptr<LeaderboardBotProgressionDataModel> LeaderboardBotProgressionDataModel::DeepCopy() const {
    auto copy = std::make_shared<LeaderboardBotProgressionDataModel>();
    copy->version = version;
    copy->guid = guid;
    copy->name = name;
    copy->profilePictureId = profilePictureId;
    copy->isLocal = isLocal;
    copy->installTimestamp = installTimestamp;
    copy->baseline = baseline.DeepCopy();
    copy->attributes = attributes.DeepCopy();
    // A bot without a plan has no activity, and the copy keeps that null instead of making an
    // empty plan.
    copy->activity = activity ? activity->DeepCopy() : nullptr;
    copy->stats = stats.DeepCopy();
    copy->monthlyLeaderboard = monthlyLeaderboard.DeepCopy();
    // Null means the bot has not joined a league yet, which differs from a league entry with 0
    // stars, so it must stay null.
    copy->league = league ? league->DeepCopy() : nullptr;
    copy->churned = churned;
    copy->maxed = maxed;
    copy->churnStartDayTimestamp = churnStartDayTimestamp;
    return copy;
}

const engine::JsonFieldTable<LeaderboardBotProgressionDataModel>& LeaderboardBotProgressionDataModel::JsonFields() {
    using M = LeaderboardBotProgressionDataModel;
    // Starts with the base class's table, so what the base saves is saved with the bot as well.
    static const auto table = MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("guid", &M::guid), JsonField("name", &M::name),
        JsonField("profilePictureId", &M::profilePictureId), JsonField("isLocal", &M::isLocal),
        JsonField("installTimestamp", &M::installTimestamp), JsonField("baseline", &M::baseline),
        JsonField("attributes", &M::attributes), JsonField("activity", &M::activity), JsonField("stats", &M::stats),
        JsonField("monthlyLeaderboard", &M::monthlyLeaderboard), JsonField("league", &M::league),
        JsonField("churned", &M::churned), JsonField("maxed", &M::maxed),
        JsonField("churnStartDayTimestamp", &M::churnStartDayTimestamp));
    return table;
}

// The bots of the league are copied as a set of their own, so adding or removing one in the copy
// leaves the original as it was. The pending flags are copied too: without them a copy taken in
// the middle of a league change would lose the step still to be done.
std::shared_ptr<LeagueProgressionDataModel> LeagueProgressionDataModel::DeepCopy() const {
    auto copy = std::make_shared<LeagueProgressionDataModel>();
    copy->version = version;
    copy->leagueTierID = leagueTierID;
    copy->leagueStartTimeStamp = leagueStartTimeStamp;
    copy->starsEarned = starsEarned;
    copy->botsInLeague = botsInLeague;
    copy->previousLeagueTierID = previousLeagueTierID;
    copy->pendingLeagueCompletionOutcome = pendingLeagueCompletionOutcome;
    copy->leagueCreationPending = leagueCreationPending;
    copy->leagueCompletionPending = leagueCompletionPending;
    copy->leagueAutoPromotionPending = leagueAutoPromotionPending;
    copy->leagueChangePending = leagueChangePending;
    return copy;
}

const engine::JsonFieldTable<LeagueProgressionDataModel>& LeagueProgressionDataModel::JsonFields() {
    using M = LeagueProgressionDataModel;
    // Besides the league itself this saves the four pending flags and the pending outcome, so a
    // step not yet taken up survives a restart.
    static const auto table = MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("leagueTierID", &M::leagueTierID),
        JsonField("leagueStartTimeStamp", &M::leagueStartTimeStamp), JsonField("starsEarned", &M::starsEarned),
        JsonField("botsInLeague", &M::botsInLeague), JsonField("previousLeagueTierID", &M::previousLeagueTierID),
        JsonField("pendingLeagueCompletionOutcome", &M::pendingLeagueCompletionOutcome),
        JsonField("leagueCreationPending", &M::leagueCreationPending),
        JsonField("leagueCompletionPending", &M::leagueCompletionPending),
        JsonField("leagueAutoPromotionPending", &M::leagueAutoPromotionPending),
        JsonField("leagueChangePending", &M::leagueChangePending));
    return table;
}

// Removes entries whose pointer is null, so that later walks can use each bot without a check.
void LeaderboardProgressionDataModel::DropMissingBots() {
    LeaderboardBots kept;
    // Bots are moved in the order they stand, so those kept hold their relative order: A, null, C
    // becomes A, C. The old map is left with null pointers until the next line replaces it.
    for (auto& [guid, bot] : bots)
        if (bot) kept.emplace(guid, std::move(bot));
    bots = std::move(kept);
}

void LeaderboardProgressionDataModel::Validate() {
    ProgressionDataModel::Validate();
    // Has to come before the loop, which dereferences each bot unchecked.
    DropMissingBots();
    for (const auto& [guid, bot] : bots) bot->Validate();
}

// Follows the same order as Validate: the base first, then null bots out, then each bot. Neither
// method relies on the other having run.
void LeaderboardProgressionDataModel::VersionUpgrade() {
    ProgressionDataModel::VersionUpgrade();
    DropMissingBots();
    for (const auto& [guid, bot] : bots) bot->VersionUpgrade();
}

// Builds the full copy with its concrete type; DeepCopy returns the same object as a base pointer.
// Changes to the copy's bots or league do not reach the original, nor the other way round.
std::shared_ptr<LeaderboardProgressionDataModel> LeaderboardProgressionDataModel::Copy() const {
    auto copy = std::make_shared<LeaderboardProgressionDataModel>();
    copy->version = version;
    copy->initialised = initialised;
    copy->unlocked = unlocked;
    // The random state goes with the data, so a run on the copy carries on from the same point in
    // the draws.
    copy->randomState = randomState.DeepCopy();
    copy->lastLeaderboardUpdateTimestamp = lastLeaderboardUpdateTimestamp;
    copy->simulationHoursAdditive = simulationHoursAdditive;
    // Adds the bots in their existing order, which the draws depend on. Null bots are kept as null
    // here, since only Validate and VersionUpgrade drop them.
    for (const auto& [guid, bot] : bots) copy->bots.emplace(guid, bot ? bot->DeepCopy() : nullptr);
    copy->monthlyLeaderboardTimestamp = monthlyLeaderboardTimestamp;
    copy->monthlyLeaderboardStarsEarned = monthlyLeaderboardStarsEarned;
    copy->league = league ? league->DeepCopy() : nullptr;
    copy->leaguesStarted = leaguesStarted;
    copy->leaguesFinished = leaguesFinished;
    copy->seenUnlock = seenUnlock;
    copy->ftueSeen = ftueSeen;
    return copy;
}

const engine::JsonFieldTable<LeaderboardProgressionDataModel>& LeaderboardProgressionDataModel::JsonFields() {
    using M = LeaderboardProgressionDataModel;
    // The whole save hangs from this table: the bots and the league bring in their own tables, and
    // through them the rest. The random state is saved beside the timestamps, so the simulation
    // can go on from where it stopped.
    static const auto table = MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("initialised", &M::initialised),
        JsonField("unlocked", &M::unlocked), JsonField("randomState", &M::randomState),
        JsonField("lastLeaderboardUpdateTimestamp", &M::lastLeaderboardUpdateTimestamp),
        JsonField("simulationHoursAdditive", &M::simulationHoursAdditive), JsonField("bots", &M::bots),
        JsonField("monthlyLeaderboardTimestamp", &M::monthlyLeaderboardTimestamp),
        JsonField("monthlyLeaderboardStarsEarned", &M::monthlyLeaderboardStarsEarned),
        JsonField("league", &M::league), JsonField("leaguesStarted", &M::leaguesStarted),
        JsonField("leaguesFinished", &M::leaguesFinished), JsonField("seenUnlock", &M::seenUnlock),
        JsonField("ftueSeen", &M::ftueSeen));
    return table;
}

}  // namespace lexiburst
