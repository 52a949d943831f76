#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"

#include <stdexcept>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "foundation/config/meta_config_data_model.h"

namespace lexiburst::test {

AlphaBetaMinMaxRatioDataModel Fixed(float value) { return AlphaBetaMinMaxRatioDataModel{value, value, 1.0f, 1.0f}; }

LeaderboardBotsConfigDataModel FixedBotsConfig() {
    LeaderboardBotsConfigDataModel config;
    config.count = 10;
    config.levels = IntRange(1, 300);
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

}  // namespace lexiburst::test
