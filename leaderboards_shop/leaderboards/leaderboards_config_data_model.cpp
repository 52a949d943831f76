/*
 * Maps the leaderboards config from JSON onto its data models. LeaderboardsConfigDataModel is the
 * root, with the bots and the leagues below it, and the sampling settings sit one level further
 * down under the bots. Each table is built on first use and then shared, and nested models are
 * read through their own tables. The key strings must match the config text, whatever the members
 * are called.
 */
#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;
using engine::MakeJsonFields;

const engine::JsonFieldTable<UniqueWordsDataModel>& UniqueWordsDataModel::JsonFields() {
    using M = UniqueWordsDataModel;
    // Holds pointers to members, so the one table serves every instance.
    static const auto table =
        MakeJsonFields<M>(JsonField("minAttempts", &M::minAttempts), JsonField("amount", &M::amount));
    return table;
}

const engine::JsonFieldTable<BotWinRateLevelBandsConfigDataModel>& BotWinRateLevelBandsConfigDataModel::JsonFields() {
    using M = BotWinRateLevelBandsConfigDataModel;
    // Uses the same two keys as the WinRateBand of the save, but the tables are separate: a key
    // changed here leaves saved bots alone.
    static const auto table = MakeJsonFields<M>(JsonField("minLevel", &M::minLevel), JsonField("winRate", &M::winRate));
    return table;
}

const engine::JsonFieldTable<BotInitialisationConfigDataModel>& BotInitialisationConfigDataModel::JsonFields() {
    using M = BotInitialisationConfigDataModel;
    // generateUsernameProbability is the chance of a name from the names list, not of a "User-"
    // name: GenerateBotName uses "User-" only for draws above it, so 0.8 leaves about 20% for
    // "User-".
    static const auto table = MakeJsonFields<M>(
        JsonField("churnCohortDay", &M::churnCohortDay), JsonField("percentageDaysPlayed", &M::percentageDaysPlayed),
        JsonField("attemptsPerDay", &M::attemptsPerDay), JsonField("winRates", &M::winRates),
        JsonField("starsPerWin", &M::starsPerWin), JsonField("daysInstalledBeforeUser", &M::daysInstalledBeforeUser),
        JsonField("localPlayerProbability", &M::localPlayerProbability),
        JsonField("generateUsernameProbability", &M::generateUsernameProbability));
    return table;
}

const engine::JsonFieldTable<BotStatProfileConfigDataModel>& BotStatProfileConfigDataModel::JsonFields() {
    using M = BotStatProfileConfigDataModel;
    // The key here is "highestScore", while the save calls its figure "highestScoreWord"; the two
    // are not interchangeable.
    static const auto table =
        MakeJsonFields<M>(JsonField("minLevel", &M::minLevel), JsonField("longestWord", &M::longestWord),
                          JsonField("highestCombo", &M::highestCombo), JsonField("highestScore", &M::highestScore));
    return table;
}

const engine::JsonFieldTable<BotDailyDispersionConfigDataModel>& BotDailyDispersionConfigDataModel::JsonFields() {
    using M = BotDailyDispersionConfigDataModel;
    // Shares several keys with the stat profile and the initialisation config. Each is its own
    // JSON object, so a value set in one does not reach the others.
    static const auto table = MakeJsonFields<M>(
        JsonField("attempts", &M::attempts), JsonField("starsPerWin", &M::starsPerWin),
        JsonField("winRate", &M::winRate), JsonField("longestWord", &M::longestWord),
        JsonField("highestCombo", &M::highestCombo), JsonField("highestScore", &M::highestScore),
        JsonField("startHourOfDay", &M::startHourOfDay), JsonField("sessionsPerDay", &M::sessionsPerDay));
    return table;
}

const engine::JsonFieldTable<BotSamplingConfigDataModel>& BotSamplingConfigDataModel::JsonFields() {
    using M = BotSamplingConfigDataModel;
    // Adds no numbers of its own, only the three groups that bots are drawn from.
    static const auto table = MakeJsonFields<M>(JsonField("botInitialisationConfig", &M::botInitialisationConfig),
                                                JsonField("statProfiles", &M::statProfiles),
                                                JsonField("dailyDispersion", &M::dailyDispersion));
    return table;
}

const engine::JsonFieldTable<LeaderboardBotsConfigDataModel>& LeaderboardBotsConfigDataModel::JsonFields() {
    using M = LeaderboardBotsConfigDataModel;
    // GenerateBotName reaches its threshold through `sampling`, so that key leads to the naming
    // settings as well.
    static const auto table = MakeJsonFields<M>(
        JsonField("count", &M::count), JsonField("shownAmount", &M::shownAmount), JsonField("levels", &M::levels),
        JsonField("uniqueWordsPerAttempt", &M::uniqueWordsPerAttempt), JsonField("sampling", &M::sampling));
    return table;
}

const engine::JsonFieldTable<LeagueTierConfigDataModel>& LeagueTierConfigDataModel::JsonFields() {
    using M = LeagueTierConfigDataModel;
    // A tier is a plain entry without the base config fields, unlike the leagues config that lists
    // it.
    static const auto table =
        MakeJsonFields<M>(JsonField("name", &M::name), JsonField("leagueID", &M::leagueID),
                          JsonField("autoPromotionStars", &M::autoPromotionStars), JsonField("ratio", &M::ratio));
    return table;
}

const engine::JsonFieldTable<LeaguesConfigDataModel>& LeaguesConfigDataModel::JsonFields() {
    using M = LeaguesConfigDataModel;
    // Takes in the base config's fields first. IsLeagueFinishedQry reads daysPerLeague afresh on
    // each call, so a changed value also moves the end of a league already running.
    static const auto table = MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("daysPerLeague", &M::daysPerLeague),
        JsonField("botAmount", &M::botAmount), JsonField("useLocalOnly", &M::useLocalOnly),
        JsonField("promotion", &M::promotion), JsonField("demotion", &M::demotion), JsonField("tiers", &M::tiers));
    return table;
}

const engine::JsonFieldTable<LeaderboardsConfigDataModel>& LeaderboardsConfigDataModel::JsonFields() {
    using M = LeaderboardsConfigDataModel;
    // The leagues config below carries the base fields as well, so they can appear at both levels,
    // each in its own object.
    static const auto table =
        MakeJsonFields<M>(BaseConfigDataModel::JsonFields(), JsonField("unlockLevel", &M::unlockLevel),
                          JsonField("botsConfig", &M::botsConfig), JsonField("leaguesConfig", &M::leaguesConfig));
    return table;
}

}  // namespace lexiburst
