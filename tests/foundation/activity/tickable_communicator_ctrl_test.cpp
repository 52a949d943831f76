#include <cstdint>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/activity/tickable_communicator_ctrl.h"
#include "host_bridge/host/host_events.h"
#include "meta/lives/player_activity_progression_service.h"
#include "meta/lives/player_activity_progression_state.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The host's tick follows the game's seconds: a frame of one second is one tick.
// The wall clock goes with the frames, so each minute's activity check leaves
// the second it ran at as the last one seen.
class TickableCommunicatorTest : public lexiburst::test::EngineTest {
protected:
    static constexpr std::int64_t kStart = 1'750'000'000;

    void SetUp() override {
        engine::DateTime::SetUtcClock([] {
            return engine::DateTime::FromUnixSeconds(kStart).AddSeconds(engine::Time::unscaledTime);
        });
        PlayerActivityProgressionState::handledFirstCheck = true;
    }
    void TearDown() override {
        engine::DateTime::SetUtcClock({});
        EngineTest::TearDown();
    }
    // Seconds after the start of the last minute's check; none before one ran.
    static std::optional<std::int64_t> LastMinuteCheck() {
        const std::int64_t seen = PlayerActivityProgressionService::ProgressionData()->lastSeenUnixEpochTimestamp;
        if (seen == 0) return std::nullopt;
        return seen - kStart;
    }
};

TEST_F(TickableCommunicatorTest, CountsMinutesFromTheMomentTheHostCameUp) {
    auto* ctrl = engine::SceneObject::Create("tick")->AddComponent<TickableCommunicatorCtrl>();
    int timerTicks = 0;
    PlayerActivityState::AddTimer("t", std::make_shared<TimedEventContainer>(3, [&](int) { ++timerTicks; }, [] {}));
    StepFrames(3, 1.0);
    EXPECT_EQ(ctrl->seconds, 0) << "no host, no tick";

    HostBuilder* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    const double upAt = engine::Time::unscaledTime;
    StepFrames(59, 1.0);
    EXPECT_EQ(LastMinuteCheck(), std::nullopt) << "no minute yet";
    StepFrames(1, 1.0);
    const auto firstMinute = LastMinuteCheck();
    ASSERT_TRUE(firstMinute.has_value());
    StepFrames(65, 1.0);

    EXPECT_EQ(LastMinuteCheck(), *firstMinute + 60) << "the second minute checked once more, 60 s later";
    EXPECT_NEAR(static_cast<double>(*firstMinute), upAt + 60.0, 1.0);
    EXPECT_EQ(ctrl->seconds, 5);
    EXPECT_EQ(timerTicks, 3);  // seconds reach the countdown timers
    HostEvents::HostBuilt.Raise();  // connected once only
    StepFrames(1, 1.0);
    EXPECT_EQ(ctrl->seconds, 6);
}

TEST_F(TickableCommunicatorTest, ConnectsAtOnceToAHostAlreadyBuiltAndLetsGoWhenDestroyed) {
    HostBuilder* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    auto* object = engine::SceneObject::Create("tick");
    auto* ctrl = object->AddComponent<TickableCommunicatorCtrl>();
    StepFrames(2, 1.0);
    EXPECT_EQ(ctrl->seconds, 2);
    ctrl->SetEnabled(false);
    StepFrames(1, 1.0);  // a disabled communicator still counts
    EXPECT_EQ(ctrl->seconds, 3);

    int timerTicks = 0;
    PlayerActivityState::AddTimer("t", std::make_shared<TimedEventContainer>(10, [&](int) { ++timerTicks; }, [] {}));
    engine::Destroy(object);
    StepFrames(3, 1.0);
    EXPECT_EQ(timerTicks, 0) << "a destroyed communicator no longer hears the tick";
}

}  // namespace
}  // namespace lexiburst
