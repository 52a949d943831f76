/*
 * Checks the countdown timers that PlayerActivityState keeps by name, and the delayed calls of
 * CoroutineUtils. Timer callbacks append short texts to one list in the fixture, so a single
 * comparison covers both the counts and the order of calls. Seconds are passed by hand, through
 * TimeElapsedCmd::Second or OnSecondElapsed, while delayed calls advance with stepped frames.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/waits/coroutine_utils.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::PlayerActivityState;
using lexiburst::TimedEventContainer;

class PlayerActivityStateTest : public lexiburst::test::EngineTest {
protected:
    // Both callbacks capture this, so a timer made here must not be ticked once the fixture is
    // gone.
    std::shared_ptr<TimedEventContainer> Timer(int seconds, const std::string& name) {
        return std::make_shared<TimedEventContainer>(
            seconds, [this, name](int left) { events.push_back(name + " " + std::to_string(left)); },
            [this, name] { events.push_back(name + " done"); });
    }
    std::vector<std::string> events;
};

// A tick reports the seconds left after counting down, and the tick that reaches 0 also completes
// the timer: 3 gives 2, 1, 0 and done in three seconds. The fourth second must add nothing. A
// timer started at 0 completes without a tick call.
TEST_F(PlayerActivityStateTest, ThreeSecondTimerTicksDownThenCompletes) {
    PlayerActivityState::AddTimer("life", Timer(3, "life"));
    PlayerActivityState::AddTimer("now", Timer(0, "now"));
    for (int i = 0; i < 4; ++i) lexiburst::TimeElapsedCmd::Second();
    EXPECT_EQ(events, (std::vector<std::string>{"life 2", "now done", "life 1", "life 0", "life done"}));
    EXPECT_FALSE(PlayerActivityState::HasTimer("life"));
    EXPECT_FALSE(PlayerActivityState::HasTimer("now"));
}

TEST_F(PlayerActivityStateTest, RemainingTimeAndReplacement) {
    EXPECT_EQ(PlayerActivityState::GetTimeRemaining("never"), 0);
    PlayerActivityState::AddTimer("boost", Timer(5, "old"));
    PlayerActivityState::OnSecondElapsed();
    PlayerActivityState::OnSecondElapsed();
    EXPECT_EQ(PlayerActivityState::GetTimeRemaining("boost"), 3);

    // Replacing a timer drops it without completing it, so "old done" must not appear.
    PlayerActivityState::AddTimer("boost", Timer(1, "new"));
    PlayerActivityState::OnSecondElapsed();
    EXPECT_EQ(events, (std::vector<std::string>{"old 4", "old 3", "new 0", "new done"}));

    PlayerActivityState::AddTimer("gone", Timer(2, "gone"));
    PlayerActivityState::RemoveTimer("gone");
    // The second removal finds no such key and must do nothing.
    PlayerActivityState::RemoveTimer("gone");
    PlayerActivityState::OnSecondElapsed();
    EXPECT_EQ(events.size(), 4u);
}

// A timer added from a completion callback must survive the removal of the one that just finished.
// Each round takes one second, so three of the five seconds are used and the other two find
// nothing.
TEST_F(PlayerActivityStateTest, CompletionMayStartTheNextTimerUnderTheSameKey) {
    int rounds = 0;
    std::function<void()> restart = [&] {
        if (++rounds < 3) PlayerActivityState::AddTimer("league", std::make_shared<TimedEventContainer>(1, nullptr, restart));
    };
    PlayerActivityState::AddTimer("league", std::make_shared<TimedEventContainer>(1, nullptr, restart));
    for (int i = 0; i < 5; ++i) PlayerActivityState::OnSecondElapsed();
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(PlayerActivityState::HasTimer("league"));
}

TEST_F(PlayerActivityStateTest, TickHandlerChangingTimersIsSafe) {
    PlayerActivityState::AddTimer("a", std::make_shared<TimedEventContainer>(5, [&](int left) {
        // The first second takes this timer from 5 to 4, so the changes happen once, in the middle
        // of a pass over the timers.
        if (left != 4) return;
        PlayerActivityState::RemoveTimer("b");
        PlayerActivityState::AddTimer("c", Timer(1, "c"));
    }, nullptr));
    PlayerActivityState::AddTimer("b", Timer(5, "b"));
    PlayerActivityState::OnSecondElapsed();
    EXPECT_TRUE(events.empty());  // b was removed first, c waits for the next second
    PlayerActivityState::OnSecondElapsed();
    EXPECT_EQ(events, (std::vector<std::string>{"c 0", "c done"}));
}

class Host : public engine::Behaviour {};

TEST_F(PlayerActivityStateTest, DelayedInvokeRunsAfterItsDelayUnlessTheComponentIsGone) {
    auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
    int framesCalls = 0;
    int secondsCalls = 0;
    // The type of the delay picks the meaning: the int 2 counts frames, the double 1.0 counts
    // seconds.
    lexiburst::CoroutineUtils::DelayedInvoke(*host, 2, [&] { ++framesCalls; });
    lexiburst::CoroutineUtils::DelayedInvoke(*host, 1.0, [&] { ++secondsCalls; });
    lexiburst::CoroutineUtils::DelayedInvoke(*host, 1, nullptr);
    StepFrame(0.1);
    EXPECT_EQ(framesCalls, 0);
    StepFrames(2, 0.1);
    EXPECT_EQ(framesCalls, 1);
    EXPECT_EQ(secondsCalls, 0);
    StepFrames(10, 0.1);
    EXPECT_EQ(secondsCalls, 1);

    auto* doomed = engine::SceneObject::Create("doomed")->AddComponent<Host>();
    int doomedCalls = 0;
    lexiburst::CoroutineUtils::DelayedInvoke(*doomed, 0.5, [&] { ++doomedCalls; });
    // The ten frames that follow cover 1.0 s, well past the 0.5 s delay, so a surviving call would
    // show.
    engine::Destroy(doomed->sceneObject());
    StepFrames(10, 0.1);
    EXPECT_EQ(doomedCalls, 0);
}

}  // namespace
