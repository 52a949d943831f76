/*
 * Checks that the communicator turns the host's one-second ticks into seconds, minutes and
 * countdown timer steps, whether the host is built before or after the component is added.
 * ManualTick replaces the host's clock, so a test can let minutes pass without waiting. The minute
 * command is swapped for a counter in the fixture.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/activity/tickable_communicator_ctrl.h"
#include "host_bridge/host/host_events.h"
#include "host_bridge/host/host_state.h"
#include "meta/player_activity/player_activity_progression_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A host tick the test fires by hand, one call per second.
class ManualTick final : public bfn::ITickableService {
public:
    engine::EventToken AddSecondElapsedHandler(std::function<void()> handler) override {
        return _second.Add(std::move(handler));
    }
    void RemoveSecondElapsedHandler(engine::EventToken token) override { _second.Remove(token); }
    // Raises the event once per second in a plain loop, so 125 seconds pass within one call and no
    // frame is stepped.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) _second.Raise();
    }
    std::size_t HandlerCount() const { return _second.HandlerCount(); }

private:
    engine::Event<> _second;
};

class TickableCommunicatorTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        PlayerActivityMinuteElapsedCmd::SetImplementation([this] { ++minutes; });
    }
    std::shared_ptr<ManualTick> tick = std::make_shared<ManualTick>();
    int minutes = 0;
};

TEST_F(TickableCommunicatorTest, CountsMinutesFromTheMomentTheHostCameUp) {
    auto* ctrl = engine::SceneObject::Create("tick")->AddComponent<TickableCommunicatorCtrl>();
    int timerTicks = 0;
    PlayerActivityState::AddTimer("t", std::make_shared<TimedEventContainer>(3, [&](int) { ++timerTicks; }, [] {}));

    HostState::SetBuiltHost(tick);
    HostEvents::HostBuilt.Raise();
    // 125 seconds are two full minutes with 5 left over, so seconds starts again at each minute
    // instead of growing on.
    tick->Seconds(125);

    EXPECT_EQ(minutes, 2);
    EXPECT_EQ(ctrl->seconds, 5);
    // The timer was given a length of 3, so it stops after three ticks although 125 seconds went
    // by.
    EXPECT_EQ(timerTicks, 3);  // seconds reach the countdown timers
    HostEvents::HostBuilt.Raise();  // connected once only
    tick->Seconds(1);
    // A second connection would have counted this one tick twice and given 7.
    EXPECT_EQ(ctrl->seconds, 6);
}

TEST_F(TickableCommunicatorTest, ConnectsAtOnceToAHostAlreadyBuiltAndLetsGoWhenDestroyed) {
    // The host is in place before the component exists, and HostBuilt isn't raised in this test,
    // so the component has to find the host by itself.
    HostState::SetBuiltHost(tick);
    auto* object = engine::SceneObject::Create("tick");
    auto* ctrl = object->AddComponent<TickableCommunicatorCtrl>();
    tick->Seconds(2);
    EXPECT_EQ(ctrl->seconds, 2);
    ctrl->SetEnabled(false);
    tick->Seconds(1);  // a disabled communicator still counts
    EXPECT_EQ(ctrl->seconds, 3);
    engine::Destroy(object);
    // The handler must be gone from the tick service, which outlives the object; otherwise a later
    // second would call into a destroyed component.
    EXPECT_EQ(tick->HandlerCount(), 0u);
}

}  // namespace
}  // namespace lexiburst
