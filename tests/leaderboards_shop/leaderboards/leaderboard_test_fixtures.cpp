/*
 * Builds the save, config and scripted randomness that leaderboard tests work on, so that outcomes
 * can be computed by hand. The bots and leagues configs made here go into each new
 * LeaderboardsWorld, which also pins the engine clock. A test then adds bots and, if it needs one,
 * a player league, and hands them to a command through Context().
 */
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"

#include <stdexcept>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/text/invariant_text.h"
#include "foundation/config/meta_config_data_model.h"

namespace lexiburst::test {

// Both bounds are the same value, so the ratio drawn between them cannot change the result.
AlphaBetaMinMaxRatioDataModel Fixed(float value) { return AlphaBetaMinMaxRatioDataModel{value, value, 1.0f, 1.0f}; }

// The 0.5s join the back of the queue, so call this between the pushes a test cares about: with 2
// samples, 12 draws pass before the next one pushed is read.
void SkipFixedSamples(ScriptedRandom& random, int count) {
    for (int i = 0; i < count * FixedSampleDraws; ++i) random.doubles.push_back(0.5);
}

LeaderboardBotsConfigDataModel FixedBotsConfig() {
    LeaderboardBotsConfigDataModel config;
    config.count = 10;
    config.levels = IntRange(1, 300);
    // From level 0, 2 words an attempt: a bot with 105 attempts has 210 unique words.
    config.uniqueWordsPerAttempt = {UniqueWordsDataModel{0, 2}};
    auto& init = config.sampling.botInitialisationConfig;
    init.churnCohortDay = Fixed(10.0f);
    init.percentageDaysPlayed = AlphaBetaRatioDataModel{1.0f, 1.0f};  // 0.5 on the scripted draws
    init.attemptsPerDay = Fixed(4.0f);
    init.winRates = {BotWinRateLevelBandsConfigDataModel{0, Fixed(0.5f)}};
    init.starsPerWin = Fixed(2.0f);
    init.daysInstalledBeforeUser = Fixed(10.0f);
    init.localPlayerProbability = 0.5f;
    init.generateUsernameProbability = 1.0f;
    config.sampling.statProfiles = {BotStatProfileConfigDataModel{0, Fixed(5.0f), Fixed(2.0f), Fixed(30.0f)}};
    return config;
}

std::shared_ptr<LeaderboardsConfigDataModel> PackagedLeaderboardsConfig() {
    const auto text = engine::Resources::LoadText("_ProjectResources/OfflineData/Meta");
    if (!text) throw std::runtime_error("the packaged meta settings are missing");
    return engine::FromJson<MetaConfigDataModel>(engine::ParseJson(*text)).leaderboardsConfig;
}

LeaguesConfigDataModel TieredLeaguesConfig() {
    LeaguesConfigDataModel leagues;
    leagues.enabled = true;
    leagues.daysPerLeague = 7;
    leagues.botAmount = 30;
    leagues.promotion = 5;
    leagues.demotion = 5;
    // The list order is the ladder: a bot promoted from Bronze lands in Silver, and Gold has
    // nothing above it.
    for (const char* name : {"Bronze", "Silver", "Gold"}) {
        LeagueTierConfigDataModel tier;
        tier.name = name;
        tier.leagueID = "league_" + engine::ToLowerInvariant(name);
        tier.autoPromotionStars = 100;
        tier.ratio = AlphaBetaRatioDataModel{1.0f, 1.0f};
        leagues.tiers.push_back(tier);
    }
    return leagues;
}

std::shared_ptr<LeaderboardBotProgressionDataModel> MakeBot(const std::string& guid, float botScore,
                                                            const std::string& leagueId, int leagueStars) {
    auto bot = std::make_shared<LeaderboardBotProgressionDataModel>();
    bot->guid = guid;
    bot->name = guid;
    bot->isLocal = true;
    bot->attributes.botScore = botScore;
    bot->attributes.percentageDaysPlayed = 1.0f;
    bot->attributes.daysUntilChurn = 30;
    bot->stats.level = 10;
    // Without a tier the league pointer stays null and leagueStars is ignored.
    if (!leagueId.empty()) {
        bot->league = std::make_shared<LeaderboardBotLeagueDataModel>();
        bot->league->leagueID = leagueId;
        bot->league->leagueStars = leagueStars;
    }
    return bot;
}

LeaderboardsWorld::LeaderboardsWorld() {
    // Nothing here should read the clock; pinned all the same, so a slip
    // cannot make a test depend on the day it runs.
    engine::DateTime::SetUtcClock([pinned = now.ToUniversalTime()] { return pinned; });
    config.enabled = true;
    config.botsConfig = FixedBotsConfig();
    config.leaguesConfig = TieredLeaguesConfig();
}

LeaderboardBotProgressionDataModel& LeaderboardsWorld::Add(std::shared_ptr<LeaderboardBotProgressionDataModel> bot) {
    // Copied first, because bot is null once it has been moved into the map. A second bot with the
    // same guid takes the first one's place.
    const std::string guid = bot->guid;
    data.bots[guid] = std::move(bot);
    return *data.bots.at(guid);
}

// Replaces any league the player had and starts the new one at midnight of the world's day. The
// guids are stored without looking up a bot, and the bots' own league records are left alone, so
// give MakeBot the same tier where the two should agree.
LeagueProgressionDataModel& LeaderboardsWorld::PlayerLeague(const std::string& tierId,
                                                           const std::vector<std::string>& guids) {
    data.league = std::make_shared<LeagueProgressionDataModel>();
    data.league->leagueTierID = tierId;
    data.league->leagueStartTimeStamp.SetDateTime(now.Date());
    for (const auto& guid : guids) data.league->botsInLeague.Add(guid);
    return *data.league;
}

}  // namespace lexiburst::test
