#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboard_progression_data_model.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"
#include "tests/support/engine_test.h"
#include "tests/support/local_zone.h"

namespace lexiburst::test {

// The leaderboards as the game runs them: the live config state, the saved
// model in its service and the simulation's own generator, in a zone
// without daylight saving and at a pinned "now". Bot guids count up from
// "bot-1".
class LiveLeaderboardsTest : public EngineTest {
protected:
    LiveLeaderboardsTest();

    // Local time (the zone is UTC).
    void SetNow(const engine::DateTime& local);
    engine::DateTime Now() const;

    // Bots whose every draw is fixed but the uniform ones, one session a
    // day at `sessionHour`; three tiers of 30-bot, 7-day leagues.
    static std::shared_ptr<LeaderboardsConfigDataModel> DriverConfig(int bots = 10, float sessionHour = 12.0f);

    // Sets the config and waits for its set-up run and its save.
    void SwitchOn(std::shared_ptr<LeaderboardsConfigDataModel> config);
    // Steps frames until no run is on and no save is pending or running,
    // within a bound on the wall clock; whether it got there.
    bool WaitIdle();

    static LeaderboardProgressionDataModel& Data();
    // The saved model as the save writes it.
    static std::string ModelText();
    // The leaderboards file as it is on disk.
    std::string SavedFile() const;
    std::size_t LinesHolding(const std::string& text);

    LocalZone zone{"UTC0"};
    std::shared_ptr<std::atomic<int>> guids = std::make_shared<std::atomic<int>>(0);

private:
    std::shared_ptr<std::atomic<std::int64_t>> _utcTicks = std::make_shared<std::atomic<std::int64_t>>(0);
};

}  // namespace lexiburst::test
