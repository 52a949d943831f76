/*
 * Runs the live leaderboards service under a clock and a guid sequence that the test controls.
 * Setting a config starts work that goes on across frames, so SwitchOn steps frames through
 * WaitIdle until the run and its save are over. After that the model in memory, the file on disk
 * and the log can be compared.
 */
#include "tests/leaderboards_shop/leaderboards/live_leaderboards_fixture.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/persistence/progression_json.h"
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"

namespace lexiburst::test {

LiveLeaderboardsTest::LiveLeaderboardsTest() {
    // Comes before the clock is installed, which would otherwise read zero ticks.
    SetNow(engine::DateTime(2026, 3, 10, 15, 0, 0, 0, engine::DateTimeKind::Local));
    // The clock shares the tick counter and reads it at each call, so SetNow moves time without
    // installing a new clock. It holds no pointer to the fixture.
    engine::DateTime::SetUtcClock(
        [ticks = _utcTicks] { return engine::DateTime(ticks->load(), engine::DateTimeKind::Utc); });
    CreateLeaderboardBotQry::SetGuidSource([guids = guids] { return "bot-" + std::to_string(++*guids); });
    // Deferred saves are written at the frames' late update.
    engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();
}

void LiveLeaderboardsTest::SetNow(const engine::DateTime& local) {
    _utcTicks->store(local.ToUniversalTime().TicksValue());
}

engine::DateTime LiveLeaderboardsTest::Now() const {
    return engine::DateTime(_utcTicks->load(), engine::DateTimeKind::Utc).ToLocalTime();
}

// Starts from the fixed bots config and overrides the count and daily sessions. The single
// sessions entry has probability 1, so each draw gives one session.
std::shared_ptr<LeaderboardsConfigDataModel> LiveLeaderboardsTest::DriverConfig(int bots, float sessionHour) {
    auto config = std::make_shared<LeaderboardsConfigDataModel>();
    config->enabled = true;
    config->unlockLevel = 10;
    config->botsConfig = FixedBotsConfig();
    config->botsConfig.count = bots;
    auto& daily = config->botsConfig.sampling.dailyDispersion;
    daily.sessionsPerDay = {IntProbabilityContainer(1, 1.0f)};
    daily.startHourOfDay = Fixed(sessionHour);
    config->leaguesConfig = TieredLeaguesConfig();
    return config;
}

void LiveLeaderboardsTest::SwitchOn(std::shared_ptr<LeaderboardsConfigDataModel> config) {
    LeaderboardsConfigState::SetConfig(std::move(config));
    ASSERT_TRUE(WaitIdle());
}

bool LiveLeaderboardsTest::WaitIdle() {
    auto& service = LeaderboardsProgressionService::ProgressionService();
    // A steady clock, because the engine clock is pinned and would never reach a deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (LeaderboardsSimulationState::Simulating.load() || service.Saving() || service.SavePending()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Pending saves are written during a frame, so waiting without stepping would run into the
        // deadline.
        StepFrame();
        std::this_thread::yield();
    }
    return true;
}

LeaderboardProgressionDataModel& LiveLeaderboardsTest::Data() {
    return *LeaderboardsProgressionService::ProgressionData();
}

std::string LiveLeaderboardsTest::ModelText() { return SerializeProgressionData<LeaderboardProgressionDataModel>(Data()); }

// Read as binary so that line ends stay as written. If the file is absent the result is an empty
// string, not an error.
std::string LiveLeaderboardsTest::SavedFile() const {
    std::ifstream in(TestEnvironment::DataDir() / "leaderboards" / "leaderboards-progression.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts entries, not occurrences: one message holding the text twice adds 1.
std::size_t LiveLeaderboardsTest::LinesHolding(const std::string& text) {
    std::size_t count = 0;
    for (const auto& entry : TestEnvironment::Log().Entries())
        if (entry.message.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace lexiburst::test
