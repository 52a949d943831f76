// Creating the bots of a fresh leaderboard: the largest count a config is
// expected to ask for, on the packaged settings and names.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/text/date_time.h"
#include "foundation/config/meta_config_data_model.h"
#include "foundation/random/tracked_random.h"
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_bot_name_factory.h"

namespace {

using namespace lexiburst;

constexpr int kBots = 2000;

const LeaderboardBotsConfigDataModel& PackagedBotsConfig() {
    // The lambda runs once, on the first call, and later calls return the same settings. It also
    // sets process-wide state that creating a bot relies on: the resource root, the bot names, the
    // picture names and the guid source.
    static const auto config = [] {
        engine::Resources::SetRoot(std::filesystem::path(LEXIBURST_SOURCE_DIR) / "resources");
        const auto text = engine::Resources::LoadText("_ProjectResources/OfflineData/Meta");
        // Absent text is parsed as an empty object, and absent leaderboard settings fall back to
        // default-constructed ones below, so the benchmark then still runs, but not on the
        // packaged values.
        auto meta = engine::FromJson<MetaConfigDataModel>(engine::ParseJson(text.value_or("{}")));
        LeaderboardBotNameFactory::LoadBotNames();
        CreateLeaderboardBotQry::SetProfilePictureNames({"avatar_1", "avatar_2", "avatar_3", "avatar_4"});
        int next = 0;
        CreateLeaderboardBotQry::SetGuidSource([next]() mutable { return "bot-" + std::to_string(++next); });
        return meta.leaderboardsConfig ? meta.leaderboardsConfig->botsConfig : LeaderboardBotsConfigDataModel{};
    }();
    return config;
}

void BM_CreateLeaderboardBots(benchmark::State& state) {
    // Fetched before the loop so that reading and parsing the settings is not timed.
    const auto& config = PackagedBotsConfig();
    const engine::DateTime now(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Local);
    for (auto _ : state) {
        // Reseeded on each pass, so every iteration starts from the same random sequence.
        TrackedRandom random(7);
        LeaderboardBots bots;
        for (int i = 0; i < kBots; ++i) {
            auto bot = CreateLeaderboardBotQry::Execute(config, random, now);
            bots[bot->guid] = std::move(bot);
        }
        benchmark::DoNotOptimize(bots);
    }
    // Counts bots, not passes: 3 iterations report 6,000 items.
    state.SetItemsProcessed(state.iterations() * kBots);
}
BENCHMARK(BM_CreateLeaderboardBots)->Unit(benchmark::kMillisecond);

}  // namespace
