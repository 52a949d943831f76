/*
 * Exercises the life of a timed rewards boost: granting, lengthening, saving, counting down,
 * ending, and catching up after time away. The boost lives in the saved progression as a start
 * second, a multiplier and a length in minutes, and the time left is worked out from these and the
 * UTC clock. A timer in the activity registry carries the visible countdown and ends the boost at
 * zero. The fixture owns the clock and steps the registry, so a test can move time with or without
 * ticks; events are recorded in two lists.
 */
#include <chrono>
#include <climits>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "engine/ui/text.h"
#include "foundation/activity/player_activity_state.h"
#include "meta/rewards/begin_timed_rewards_boost_cmd.h"
#include "meta/rewards/calculate_timed_rewards_boost_while_away_cmd.h"
#include "meta/rewards/get_rewards_multiplier_qry.h"
#include "meta/rewards/has_rewards_boost_qry.h"
#include "meta/rewards/reward_events.h"
#include "meta/rewards/rewards_boost_timer_commands.h"
#include "meta/rewards/rewards_constants.h"
#include "meta/rewards/rewards_progression_service.h"
#include "meta/rewards/timed_reward_boost_countdown_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::DateTime;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr const char* kTimer = RewardsConstants::RewardsBoostTimerKey;
constexpr std::int64_t kStart = 1'750'000'000;  // a whole Unix second

// The boost on a pinned UTC clock, with the per-second tick of the timer
// registry stepped by hand.
class TimedRewardsBoostTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The clock reads the fixture's field on every call, so changing that field moves time for
        // all the code under test.
        DateTime::SetUtcClock([this] { return now; });
        RewardEvents::RewardBoostActiveChanged.Add([this](bool active) { activeChanges.push_back(active); });
        RewardEvents::OnRewardBoostTimerTick.Add([this](int left) { ticks.push_back(left); });
    }
    void TearDown() override {
        // The clock function captures this fixture, which is destroyed after each test, so it must
        // be taken out before then.
        DateTime::SetUtcClock({});
        EngineTest::TearDown();
    }

    // Read afresh on each call, so a test sees whatever boost the latest command left in the
    // progression; it is null when none is saved.
    static const std::shared_ptr<TimedRewardBoostDataModel>& Boost() {
        return RewardsProgressionService::ProgressionData()->timedRewardBoost;
    }
    static int TimeLeft() { return PlayerActivityState::GetTimeRemaining(kTimer); }
    // Seconds of the game's tick, on the pinned clock too.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the tick, so whatever a tick reads from the clock already
            // counts the second that has just passed.
            now = now + seconds(1);
            PlayerActivityState::OnSecondElapsed();
        }
    }
    std::string SavedFile() {
        // Changes are otherwise left pending, so the file has to be written before it is read
        // back.
        RewardsProgressionService::ProgressionService().ForceSave();
        std::ifstream in(dataDir() / "rewards" / "rewards-progression.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Declared with a value, so each test starts at the same whole second.
    DateTime now = DateTime::FromUnixSeconds(kStart);
    std::vector<bool> activeChanges;
    std::vector<int> ticks;
};

TEST_F(TimedRewardsBoostTest, NoBoostGivesOneAndFalse) {
    EXPECT_FALSE(HasRewardsBoostQry::Execute());
    EXPECT_EQ(GetRewardsMultiplierQry::Execute(), 1);
    // The smallest int is the answer when there is no time to tell; a plain 0 would look like a
    // boost just ending.
    EXPECT_EQ(RewardsBoostTimerCommands::GetSecondsLeft(), INT_MIN);
    // With nothing saved the check must do nothing: no event is raised and no timer is made.
    CalculateTimedRewardsBoostWhileAwayCmd::Execute();
    EXPECT_TRUE(activeChanges.empty());
    EXPECT_FALSE(PlayerActivityState::HasTimer(kTimer));
}

TEST_F(TimedRewardsBoostTest, ANewBoostSavesItsStartSecondAndCountsDownWhatIsLeftOfIt) {
    struct Case {
        int msPastTheSecond;
        // Twenty minutes are 1200 seconds. Granted half a second past the saved start, the boost
        // has 1199.5 left, which is cut to 1199.
        int firstCountdown;
    };
    // The start is saved in whole seconds and what is left is truncated.
    for (const Case c : {Case{0, 1200}, Case{500, 1199}}) {
        SCOPED_TRACE(c.msPastTheSecond);
        now = DateTime::FromUnixSeconds(kStart) + milliseconds(c.msPastTheSecond);
        // Drops the events of the round before, which ended its boost, so that one grant is seen
        // to raise exactly one change.
        activeChanges.clear();
        BeginTimedRewardsBoostCmd::Execute(3, 20);
        ASSERT_TRUE(Boost());
        EXPECT_EQ(Boost()->rewardsMultiplier, 3);
        EXPECT_EQ(Boost()->durationMinutes, 20);
        EXPECT_EQ(Boost()->timedRewardStartTime, kStart);
        EXPECT_EQ(TimeLeft(), c.firstCountdown);
        EXPECT_EQ(activeChanges, std::vector<bool>{true});
        EXPECT_TRUE(RewardsProgressionService::ProgressionService().SavePending());
        // Without this the second round would lengthen the first boost to 40 minutes instead of
        // starting a new one.
        EndTimedRewardsBoostCmd::Execute();
    }
}

// The whole file is compared as text, so a field renamed, added or moved fails here. The raw
// strings are broken off where the running application's version is put in, once for the
// progression and once for the boost.
TEST_F(TimedRewardsBoostTest, TheSaveIsTheStartTheMultiplierAndTheMinutes) {
    BeginTimedRewardsBoostCmd::Execute(3, 20);
    const std::string v = engine::Application::version;
    EXPECT_EQ(SavedFile(), R"({"version":")" + v + R"(","timedRewardBoost":{"version":")" + v +
                               R"(","timedRewardStartTime":1750000000,"rewardsMultiplier":3,"durationMinutes":20}})");
    EndTimedRewardsBoostCmd::Execute();
    EXPECT_EQ(SavedFile(), R"({"version":")" + v + R"(","timedRewardBoost":null})");
}

// The length grows while the start stays. After 15 of 20 minutes 5 are left; ten more make it 30
// in all, so 15 are left. A multiplier of 2 does not lower the 3, and a 4 then replaces it. Every
// grant reports the boost as active, even when it already was.
TEST_F(TimedRewardsBoostTest, AnotherGrantLengthensTheBoostFromItsFirstStartAndKeepsTheLargerMultiplier) {
    BeginTimedRewardsBoostCmd::Execute(3, 20);
    Seconds(15 * 60);
    ASSERT_EQ(TimeLeft(), 5 * 60);

    BeginTimedRewardsBoostCmd::Execute(2, 10);
    EXPECT_EQ(Boost()->rewardsMultiplier, 3);
    EXPECT_EQ(Boost()->durationMinutes, 30);
    EXPECT_EQ(Boost()->timedRewardStartTime, kStart);
    EXPECT_EQ(TimeLeft(), 15 * 60) << "the countdown restarts with what is left";

    BeginTimedRewardsBoostCmd::Execute(4, 10);
    EXPECT_EQ(Boost()->rewardsMultiplier, 4);
    EXPECT_EQ(Boost()->durationMinutes, 40);
    EXPECT_EQ(GetRewardsMultiplierQry::Execute(), 4);
    EXPECT_EQ(activeChanges, (std::vector<bool>{true, true, true}));
}

// The sum of the lengths saturates: adding 10 to five below the largest int would pass it, and so
// would adding the largest int to itself.
TEST_F(TimedRewardsBoostTest, LengtheningStopsAtTheLargestMinuteCount) {
    BeginTimedRewardsBoostCmd::Execute(2, INT_MAX - 5);
    BeginTimedRewardsBoostCmd::Execute(2, 10);
    EXPECT_EQ(Boost()->durationMinutes, INT_MAX);
    BeginTimedRewardsBoostCmd::Execute(2, INT_MAX);
    EXPECT_EQ(Boost()->durationMinutes, INT_MAX);
}

TEST_F(TimedRewardsBoostTest, TheCountdownTicksEverySecondAndItsEndEndsTheBoost) {
    BeginTimedRewardsBoostCmd::Execute(2, 1);
    Seconds(3);
    // The first tick reports 59, as the second has already gone by; the full 60 is never sent as a
    // tick.
    EXPECT_EQ(ticks, (std::vector<int>{59, 58, 57}));
    // These 57 seconds and the 3 before them make up the whole minute, so the last tick ends the
    // boost, removes the timer and leaves a null in the save.
    Seconds(57);
    EXPECT_FALSE(HasRewardsBoostQry::Execute());
    EXPECT_FALSE(PlayerActivityState::HasTimer(kTimer));
    EXPECT_EQ(activeChanges, (std::vector<bool>{true, false}));
    EXPECT_NE(SavedFile().find(R"("timedRewardBoost":null)"), std::string::npos);
}

// Multiplier and presence are read from the saved record alone, without a look at the clock. With
// the timer gone nothing ends a boost that has run out, so the while-away check must do it, report
// the change and leave the progression to be saved.
TEST_F(TimedRewardsBoostTest, BackAfterTheBoostRanOutTheWhileAwayCheckEndsIt) {
    BeginTimedRewardsBoostCmd::Execute(3, 20);
    RewardsProgressionService::ProgressionService().ForceSave();
    PlayerActivityState::RemoveTimer(kTimer);  // the app was closed
    // Five minutes past the end, with no ticks delivered.
    now = now + minutes(25);
    EXPECT_EQ(GetRewardsMultiplierQry::Execute(), 3) << "a saved boost counts until it is ended";

    CalculateTimedRewardsBoostWhileAwayCmd::Execute();
    EXPECT_FALSE(HasRewardsBoostQry::Execute());
    EXPECT_EQ(GetRewardsMultiplierQry::Execute(), 1);
    EXPECT_EQ(activeChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(RewardsProgressionService::ProgressionService().SavePending());
}

TEST_F(TimedRewardsBoostTest, BackBeforeItsEndTheWhileAwayCheckResumesTheCountdown) {
    BeginTimedRewardsBoostCmd::Execute(3, 20);
    PlayerActivityState::RemoveTimer(kTimer);
    now = now + minutes(12) + milliseconds(300);
    CalculateTimedRewardsBoostWhileAwayCmd::Execute();
    EXPECT_TRUE(HasRewardsBoostQry::Execute());
    // After 12 minutes and 0.3 seconds, 7 minutes and 59.7 seconds are left, cut to 479 seconds.
    EXPECT_EQ(TimeLeft(), 8 * 60 - 1);
    // The single entry comes from the grant; resuming a countdown is no change and raises no
    // event.
    EXPECT_EQ(activeChanges, std::vector<bool>{true});
}

TEST_F(TimedRewardsBoostTest, AMultiplierBelowTwoGivesOneButTheBoostStillCountsDown) {
    struct Case {
        int saved;
        // The multiplier the query gives: what is saved counts from 2 upwards, anything lower acts
        // as 1, so a payout is never multiplied by zero.
        int applied;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{7, 7}}) {
        SCOPED_TRACE(c.saved);
        BeginTimedRewardsBoostCmd::Execute(c.saved, 20);
        EXPECT_EQ(GetRewardsMultiplierQry::Execute(), c.applied);
        EXPECT_TRUE(HasRewardsBoostQry::Execute());
        EXPECT_EQ(TimeLeft(), 1200);
        // A grant on top of a running boost adds its minutes and keeps the larger multiplier, so
        // each row needs the one before it ended.
        EndTimedRewardsBoostCmd::Execute();
    }
}

// With no timer there is no last tick to end the boost, so it keeps counting as held, multiplier
// included, until the while-away check finds no time left.
TEST_F(TimedRewardsBoostTest, AZeroMinuteBoostHasNoCountdownAndStaysSavedUntilTheNextWhileAwayCheck) {
    BeginTimedRewardsBoostCmd::Execute(3, 0);
    EXPECT_FALSE(PlayerActivityState::HasTimer(kTimer));
    EXPECT_TRUE(HasRewardsBoostQry::Execute());
    EXPECT_EQ(GetRewardsMultiplierQry::Execute(), 3);
    CalculateTimedRewardsBoostWhileAwayCmd::Execute();
    EXPECT_FALSE(HasRewardsBoostQry::Execute());
    EXPECT_EQ(activeChanges, (std::vector<bool>{true, false}));
}

TEST_F(TimedRewardsBoostTest, SecondsThatDoNotFitAnIntAreTheSmallestIntAndNoCountdown) {
    auto boost = std::make_shared<TimedRewardBoostDataModel>();
    boost->timedRewardStartTime = INT64_MAX / 2;  // far past the calendar
    boost->rewardsMultiplier = 2;
    boost->durationMinutes = 10;
    RewardsProgressionService::ProgressionData()->timedRewardBoost = boost;
    EXPECT_EQ(RewardsBoostTimerCommands::GetSecondsLeft(), INT_MIN);
    // A timer left over from before, so the check after the restart shows that it is removed, not
    // just that none was added.
    PlayerActivityState::AddTimer(kTimer, std::make_shared<TimedEventContainer>(5, nullptr, nullptr));
    RewardsBoostTimerCommands::RestartTimer();
    EXPECT_FALSE(PlayerActivityState::HasTimer(kTimer));

    // The progression shares this object, so changing the start here changes the saved boost as
    // well.
    boost->timedRewardStartTime = INT64_MIN / 2;
    // The same answer as for a start far ahead, so the smallest int alone does not tell the two
    // apart; this one the while-away check must end.
    EXPECT_EQ(RewardsBoostTimerCommands::GetSecondsLeft(), INT_MIN);
    CalculateTimedRewardsBoostWhileAwayCmd::Execute();
    EXPECT_FALSE(HasRewardsBoostQry::Execute()) << "a start long before the calendar has ended";
}

TEST_F(TimedRewardsBoostTest, TheCountdownShowsItsObjectsWhileABoostRunsWithTheTimeLeft) {
    auto* object = engine::SceneObject::Create("Boost");
    auto* badge = engine::SceneObject::Create("Badge", object);
    auto* textObject = engine::SceneObject::Create("Countdown", badge);
    auto* text = textObject->AddComponent<engine::Text>();
    // The controller sits on the parent and not on the badge, so hiding the badge does not switch
    // off the controller that has to show it again.
    auto* countdown = object->AddComponent<TimedRewardBoostCountdownCtrl>();
    countdown->parents = {badge};
    countdown->countdownText = text;
    // A frame lets the controller start and hide the badge, which was created active.
    StepFrames(1);
    EXPECT_FALSE(badge->activeSelf()) << "no boost, no badge";

    BeginTimedRewardsBoostCmd::Execute(2, 120);
    EXPECT_TRUE(badge->activeSelf());
    // Minutes are not carried over into hours, so two hours read as 120.
    EXPECT_EQ(text->text, "120:00");
    Seconds(1);
    EXPECT_EQ(text->text, "119:59");
    // Of 7200 seconds 1 and then 7195 have gone, which leaves 4.
    Seconds(119 * 60 + 55);
    EXPECT_EQ(text->text, "00:04");

    EndTimedRewardsBoostCmd::Execute();
    // The badge goes with the end of the boost, without waiting for a frame.
    EXPECT_FALSE(badge->activeSelf());
}

// The grant's event was raised before this controller existed, so it has to read the saved boost
// when it starts. Of 1200 seconds 61 have gone, and the 1139 left read as 18:59.
TEST_F(TimedRewardsBoostTest, ACountdownStartingOnASavedBoostShowsAtOnce) {
    BeginTimedRewardsBoostCmd::Execute(2, 20);
    Seconds(61);
    auto* object = engine::SceneObject::Create("Boost");
    auto* badge = engine::SceneObject::Create("Badge", object);
    // Hidden by hand, so that it can only be the controller that shows it.
    badge->SetActive(false);
    auto* text = badge->AddComponent<engine::Text>();
    auto* countdown = object->AddComponent<TimedRewardBoostCountdownCtrl>();
    countdown->parents = {badge};
    countdown->countdownText = text;
    StepFrames(1);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(text->text, "18:59");
}

}  // namespace
}  // namespace lexiburst
