#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/activity/tickable_communicator_ctrl.h"
#include "host_bridge/host/host_events.h"
#include "meta/player_activity/player_activity_progression_state.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The host's tick follows the game's seconds: a frame of one second is one tick.
class TickableCommunicatorTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        PlayerActivityMinuteElapsedCmd::SetImplementation([this] { ++minutes; });
    }
    int minutes = 0;
};

TEST_F(TickableCommunicatorTest, CountsMinutesFromTheMomentTheHostCameUp) {
    auto* ctrl = engine::SceneObject::Create("tick")->AddComponent<TickableCommunicatorCtrl>();
    int timerTicks = 0;
    PlayerActivityState::AddTimer("t", std::make_shared<TimedEventContainer>(3, [&](int) { ++timerTicks; }, [] {}));
    StepFrames(3, 1.0);
    EXPECT_EQ(ctrl->seconds, 0) << "no host, no tick";

    HostBuilder* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    StepFrames(125, 1.0);

    EXPECT_EQ(minutes, 2);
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
