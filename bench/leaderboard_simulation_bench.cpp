// Catching the packaged 500 bots up with 30 days away, every day of them
// inside the player's league, so each is played in detail: the longest run
// a returning player can ask of the simulation thread.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/text/date_time.h"
#include "foundation/config/meta_config_data_model.h"
#include "foundation/random/tracked_random.h"
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/finish_league_cmd.h"
#include "leaderboards_shop/leaderboards/initialise_leaderboard_data_cmd.h"
#include "leaderboards_shop/leaderboards/leaderboard_bot_name_factory.h"
#include "leaderboards_shop/leaderboards/simulate_leaderboards_update_cmd.h"

namespace {

using namespace lexiburst;

constexpr int kDays = 30;

// The packaged settings with leagues long enough to hold the 30 days.
const LeaderboardsConfigDataModel& Config() {
    static const auto config = [] {
        engine::Resources::SetRoot(std::filesystem::path(LEXIBURST_SOURCE_DIR) / "resources");
        const auto text = engine::Resources::LoadText("_ProjectResources/OfflineData/Meta");
        auto meta = engine::FromJson<MetaConfigDataModel>(engine::ParseJson(text.value_or("{}")));
        LeaderboardBotNameFactory::LoadBotNames();
        CreateLeaderboardBotQry::SetProfilePictureNames({"avatar_1", "avatar_2", "avatar_3", "avatar_4"});
        // Shared: the source is copied each time a guid is asked for.
        auto next = std::make_shared<int>(0);
        CreateLeaderboardBotQry::SetGuidSource([next] { return "bot-" + std::to_string(++*next); });
        auto record = meta.leaderboardsConfig ? *meta.leaderboardsConfig : LeaderboardsConfigDataModel{};
        record.enabled = true;
        record.leaguesConfig.enabled = true;
        record.leaguesConfig.daysPerLeague = kDays + 1;
        return record;
    }();
    return config;
}

void BM_SimulateThirtyDaysInDetail(benchmark::State& state) {
    const auto& config = Config();
    const engine::DateTime start(2026, 3, 1, 9, 0, 0, 0, engine::DateTimeKind::Local);
    LeaderboardProgressionDataModel prepared;
    TrackedRandom setUpRandom(7);
    const LeaderboardsSimulationContext setUp{prepared, config, setUpRandom, start, 20, nullptr};
    InitialiseLeaderboardDataCmd::Initialise(setUp);
    InitialiseLeaguesCmd::Execute(setUp);
    const TrackedRandomState afterSetUp = setUpRandom.Save();

    for (auto _ : state) {
        state.PauseTiming();
        auto data = prepared.Copy();
        TrackedRandom random = TrackedRandom::Load(afterSetUp);
        LeaderboardsSimulationEffects effects;
        const LeaderboardsSimulationContext context{*data, config, random, start.AddDays(kDays), 20, &effects};
        state.ResumeTiming();
        const auto result = SimulateLeaderboardsUpdateCmd::Execute_Internal(context);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(BM_SimulateThirtyDaysInDetail)->Unit(benchmark::kMillisecond);

}  // namespace
