/*
 * Drives the catch-up of the leaderboards from the last update to the present, in hours or in
 * whole days, and checks the model, the log, the events and the saved file it leaves. The run is
 * taken both synchronously and on its own thread, where the main thread has to step frames until
 * the end step joins the thread and puts the result in. Stars, unlocks and configs that arrive
 * meanwhile are held back and applied to that result. The last tests cover the league countdown,
 * whose end starts such a run. Most tests set the clock, switch the feature on, move the clock and
 * then run, in that order.
 */
#include <chrono>
#include <memory>
#include <map>
#include <stop_token>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/text/date_time.h"
#include "foundation/activity/player_activity_state.h"
#include "leaderboards_shop/leaderboards/add_player_leaderboard_stars_cmd.h"
#include "leaderboards_shop/leaderboards/leaderboard_constants.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_timer_commands.h"
#include "leaderboards_shop/leaderboards/simulate_leaderboards_update_cmd.h"
#include "leaderboards_shop/leaderboards/try_unlock_leaderboards_cmd.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"
#include "tests/leaderboards_shop/leaderboards/live_leaderboards_fixture.h"

namespace lexiburst {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

DateTime Local(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
}

constexpr const char* kLine = "[Leaderboard] ";

// Counts the update events in `updates`. A run that has simulated something raises one at its end;
// a run with nothing to do, or one dropped on quitting, raises none.
class LeaderboardDriverTest : public test::LiveLeaderboardsTest {
protected:
    void SetUp() override {
        LeaderboardEvents::SimulationUpdate.Add([this] { ++updates; });
    }

    // Switched on at `start`; with leagues unlocked, the league is moved to
    // start on `leagueStart`.
    void StartAt(const DateTime& start, int bots = 10, float sessionHour = 12.0f) {
        // The clock comes first because switching on takes the present as the last update, and
        // later time spans are measured from there.
        SetNow(start);
        SwitchOn(DriverConfig(bots, sessionHour));
        updates = 0;  // the set-up's own
    }
    // Needs the feature switched on already. The league's real start is overwritten, so its end
    // moves along: a start on the 10th ends it at midnight on the 17th, seven days later. A failed
    // ASSERT leaves just this helper, not the test that called it.
    void Unlock(const DateTime& leagueStart) {
        ChapterProgressionService::ProgressionData()->totalLevelProgress = 9;
        TryUnlockLeaderboardsCmd::Execute();
        ASSERT_TRUE(Data().league);
        Data().league->leagueStartTimeStamp.SetDateTime(leagueStart);
        // Work started by the unlock has to finish before the caller moves the clock or compares
        // the model.
        ASSERT_TRUE(WaitIdle());
    }
    // Last updated 14 March 22:30 in a league that started on the 10th (two
    // days of it left), then away until the 24th, 23:30.
    void TenDaysAwayWithTwoLeagueDaysLeft(int bots = 10) {
        StartAt(Local(2026, 3, 14, 22, 30), bots);
        Unlock(Local(2026, 3, 10, 0));
        // Ten whole days and one hour after the last update; the odd hour shows what happens to a
        // remainder.
        SetNow(Local(2026, 3, 24, 23, 30));
    }

    // The log lines from the simulation starting with `prefix`.
    std::vector<std::string> Lines(const std::string& prefix) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The lines keep their logged order, which the comparisons with whole lists
        // rely on.
        std::vector<std::string> lines;
        for (const auto& entry : log().Entries())
            if (entry.message.rfind(prefix, 0) == 0) lines.push_back(entry.message);
        return lines;
    }
    // Used to compare the order of two log lines. A missing line fails the test by itself, since
    // the returned end index could otherwise satisfy a "less than" check.
    std::size_t IndexOf(const std::string& line) {
        const auto entries = log().Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].message == line) return i;
        ADD_FAILURE() << "not logged: " << line;
        return entries.size();
    }
    static bool SavePending() { return LeaderboardsProgressionService::ProgressionService().SavePending(); }

    int updates = 0;
};

TEST_F(LeaderboardDriverTest, HalfAnHourAfterTheLastUpdateSimulatesNothingAndSavesOnlyWhenForced) {
    StartAt(Local(2026, 3, 10, 15, 0));
    // The unforced run goes first: a save left pending by the forced one would spoil its check.
    // Less than a whole hour has passed, so forcing adds a save request and nothing else.
    for (const bool force : {false, true}) {
        SetNow(Local(2026, 3, 10, 15, 30));
        log().Clear();
        updates = 0;
        const std::string before = ModelText();
        SimulateLeaderboardsUpdateCmd::ExecuteSynchronously(force);
        EXPECT_TRUE(Lines(std::string(kLine) + "Simulating").empty()) << force;
        EXPECT_EQ(updates, 0) << force;
        EXPECT_EQ(SavePending(), force);
        EXPECT_EQ(ModelText(), before) << force;
        EXPECT_EQ(LinesHolding("[Leaderboard] End Simulation: time taken = "), 1u) << force;
        ASSERT_TRUE(WaitIdle());
    }
}

// A negative time span is refused with an error before any step runs, so there is no event and no
// save request either.
TEST_F(LeaderboardDriverTest, AClockSetBackTwoHoursIsTimeTravelAndChangesNothing) {
    StartAt(Local(2026, 3, 10, 15, 0));
    SetNow(Local(2026, 3, 10, 13, 0));
    const std::string before = ModelText();
    SimulateLeaderboardsUpdateCmd::ExecuteSynchronously(false);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[Leaderboard] Detected time travel into the past. This is illegal amongst all space "
                               "time continuum authorities."));
    EXPECT_EQ(ModelText(), before);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(SavePending());
}

// Sessions at midnight: the new day's plans are made at the first hour past
// it, and its midnight session is played in that same hour.
TEST_F(LeaderboardDriverTest, ThreeHoursAcrossMidnightMakeOneNewDayThenPlayItsSessions) {
    // The hours end at 23:30, 00:30 and 01:30, numbered from 0, so hour 1 is the first one past
    // midnight. Sessions at hour 0 are the hardest to place, because their plans are made in the
    // very hour that plays them.
    StartAt(Local(2026, 3, 10, 22, 30), 10, 0.0f);
    std::map<std::string, int> monthlyBefore;
    // Noted by guid before the run, so that afterwards each bot's gain can be told from the stars
    // it already had.
    for (const auto& [guid, bot] : Data().bots) monthlyBefore[guid] = bot->monthlyLeaderboard.leaderboardStars;
    SetNow(Local(2026, 3, 11, 1, 30));
    log().Clear();
    SimulateLeaderboardsUpdateCmd::ExecuteSynchronously(false);

    const std::string transition =
        "[Leaderboard] Transitioning to new day: 2026-03-11T00:30:00 | scheduleDaySessions: true | allowLeagueStart: true";
    EXPECT_EQ(Lines("[Leaderboard] Transitioning"), std::vector<std::string>{transition});
    EXPECT_EQ(Lines("[Leaderboard] Simulating 3 hours"),
              std::vector<std::string>{"[Leaderboard] Simulating 3 hours. starting time: 2026-03-10T22:30:00"});
    // The transition must be logged between hours 1 and 2. Together with the single entry above,
    // this shows that it happens once and in the first hour of the new date.
    EXPECT_LT(IndexOf("[Leaderboard] Simulating hour 1. current time: 2026-03-11T00:30:00"), IndexOf(transition));
    EXPECT_LT(IndexOf(transition), IndexOf("[Leaderboard] Simulating hour 2. current time: 2026-03-11T01:30:00"));

    int played = 0;
    for (const auto& [guid, bot] : Data().bots) {
        ASSERT_TRUE(bot->activity) << guid;
        EXPECT_EQ(bot->activity->activityDayTimestamp.DateTime(), Local(2026, 3, 11, 0, 30)) << guid;
        const int gained = bot->monthlyLeaderboard.leaderboardStars - monthlyBefore[guid];
        const auto& sessions = bot->activity->sessionPlans;
        // A resting bot or one without a session at hour 0 must gain nothing. If plans were made
        // after the hour was played, the gain would be 0 while the plan holds stars, and the
        // comparison below would fail.
        const int planned = bot->activity->activeThisDay && sessions.count(0) ? sessions.at(0).stars : 0;
        EXPECT_EQ(gained, planned) << guid;
        if (planned > 0) ++played;
    }
    // Without this the loop could pass with every bot at 0 gained and 0 planned.
    EXPECT_GT(played, 0) << "some bot plays at midnight";
    EXPECT_EQ(Data().lastLeaderboardUpdateTimestamp.DateTime(), Local(2026, 3, 11, 1, 30));
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(SavePending());
}

// The league has two days left, so days 0 and 1 are simulated in detail and the other eight in
// bulk.
TEST_F(LeaderboardDriverTest, TenDaysAwayPlayTheLeagueDaysInDetailAndTheRestInBulk) {
    TenDaysAwayWithTwoLeagueDaysLeft();
    log().Clear();
    SimulateLeaderboardsUpdateCmd::ExecuteSynchronously(false);

    EXPECT_EQ(Lines("[Leaderboard] Simulating 10 days"),
              std::vector<std::string>{
                  "[Leaderboard] Simulating 10 days. starting day: 2026-03-14T22:30:00 | detailed days: 2"});
    std::vector<std::string> days;
    std::vector<std::string> transitions;
    for (int i = 0; i < 10; ++i) {
        // Steps keep the time of day of the last update: day 0 ends on the 15th at 22:30 and day 9
        // on the 24th at 22:30.
        const std::string date = SimulateLeaderboardsUpdateCmd::LogText(Local(2026, 3, 15 + i, 22, 30));
        days.push_back("[Leaderboard] Simulating day " + std::to_string(i) + (i < 2 ? " in detail" : " in bulk") +
                       ". date: " + date);
        // Sessions are scheduled at the first transition alone, and no transition may start a
        // league. The replacement is therefore created once after the loop and dated the 24th,
        // instead of a league being started and finished inside the gap.
        transitions.push_back("[Leaderboard] Transitioning to new day: " + date + " | scheduleDaySessions: " +
                              (i == 0 ? "true" : "false") + " | allowLeagueStart: false");
    }
    EXPECT_EQ(Lines("[Leaderboard] Simulating day "), days);
    EXPECT_EQ(Lines("[Leaderboard] Transitioning"), transitions);

    const auto& league = *Data().league;
    EXPECT_EQ(Data().leaguesFinished, 1) << "the league ends once, at the 17th's transition";
    // The first is the one from the unlock, the second the one that follows the absence.
    EXPECT_EQ(Data().leaguesStarted, 2);
    EXPECT_EQ(league.leagueStartTimeStamp.DateTime(), Local(2026, 3, 24, 0)) << "the next league starts after the loop";
    EXPECT_FALSE(league.leagueCreationPending);
    EXPECT_EQ(league.pendingLeagueCompletionOutcome, LeagueOutcome::None);
    EXPECT_EQ(Data().lastLeaderboardUpdateTimestamp.DateTime(), Local(2026, 3, 24, 22, 30))
        << "the hour past the last whole day is left for the next run";
    EXPECT_EQ(updates, 1);
}

TEST_F(LeaderboardDriverTest, TheFirstHoursOfFebruaryResetTheMonthlyLeaderboard) {
    StartAt(Local(2026, 1, 31, 23, 0));
    // Gives the player a monthly score as well, so the reset is checked on both sides and not just
    // for the bots.
    AddPlayerLeaderboardStarsCmd::Execute(5);
    int starsBefore = 0;
    for (const auto& [guid, bot] : Data().bots) starsBefore += bot->monthlyLeaderboard.leaderboardStars;
    // Zero stars after the reset would prove nothing if the bots had none before it.
    ASSERT_GT(starsBefore, 0) << "January's thirty days gone gave the bots stars";
    SetNow(Local(2026, 2, 1, 1, 0));
    SimulateLeaderboardsUpdateCmd::ExecuteSynchronously(false);

    EXPECT_EQ(Data().monthlyLeaderboardStarsEarned, 0);
    // The bots can be expected at exactly 0 because their sessions are at noon, the default of
    // StartAt, and the run ends at 01:00, before any of February's are played.
    for (const auto& [guid, bot] : Data().bots) EXPECT_EQ(bot->monthlyLeaderboard.leaderboardStars, 0) << guid;
    EXPECT_EQ(Data().monthlyLeaderboardTimestamp.DateTime(), Local(2026, 2, 1, 0));
    EXPECT_EQ(LinesHolding("[Leaderboard] Resetting monthly leaderboards. First day of month: 2026-02-01"), 1u);
}

// Calls the inner step directly on a world of its own, since that is where a stop token can be
// passed in. Three days are due, but the token is looked at before the first, so neither the log
// nor the timestamp moves.
TEST_F(LeaderboardDriverTest, AStopRequestEndsTheDaysBeforeTheFirst) {
    test::LeaderboardsWorld world;
    world.data.initialised = true;
    world.data.lastLeaderboardUpdateTimestamp.SetDateTime(world.now.AddDays(-3));
    std::stop_source stop;
    stop.request_stop();
    const auto result = SimulateLeaderboardsUpdateCmd::Execute_Internal(world.Context(), stop.get_token());
    EXPECT_TRUE(Lines("[Leaderboard] Simulating day ").empty());
    EXPECT_TRUE(Lines("[Leaderboard] Transitioning").empty());
    EXPECT_EQ(world.data.lastLeaderboardUpdateTimestamp.DateTime(), world.now.AddDays(-3));
    // The flag alone doesn't tell a whole run from a stopped one, so whoever takes the result has
    // to check for the stop as well.
    EXPECT_TRUE(result.simulated) << "the end step discards a run that was stopped";
}

// --- on the simulation thread ---

TEST_F(LeaderboardDriverTest, TheThreadSavesTheSameBytesAsTheSynchronousRun) {
    TenDaysAwayWithTwoLeagueDaysLeft();
    // A run advances three things: the model, the random source and the counter behind new guids.
    // All three are noted here and put back before the second run, as any one left advanced would
    // change the saved bytes.
    const auto before = Data().Copy();
    const TrackedRandomState random = LeaderboardsSimulationState::SimulationRandom().Save();
    const int guidsBefore = guids->load();
    auto& service = LeaderboardsProgressionService::ProgressionService();

    SimulateLeaderboardsUpdateCmd::ExecuteSynchronously(false);
    service.ForceSave();
    const std::string synchronous = SavedFile();

    // Assigns into the existing object, so the service goes on holding the same model.
    Data() = std::move(*before->Copy());
    LeaderboardsSimulationState::SetSimulationRandom(TrackedRandom::Load(random));
    guids->store(guidsBefore);
    SimulateLeaderboardsUpdateCmd::Execute(false);
    // The thread object stays until the end step on the main thread, even if its work is already
    // done. WaitIdle gets the frames stepped that lead there.
    EXPECT_TRUE(LeaderboardsSimulationState::SimulationThread);
    ASSERT_TRUE(WaitIdle());
    service.ForceSave();
    EXPECT_EQ(SavedFile(), synchronous);
    EXPECT_FALSE(LeaderboardsSimulationState::SimulationThread) << "joined at the end step";
}

TEST_F(LeaderboardDriverTest, StarsCollectedInEveryFrameOfARunAllArrive) {
    // More bots make the run longer, so that more frames fall within it.
    TenDaysAwayWithTwoLeagueDaysLeft(200);
    // These belong to the league that ends during the run. If pending stars were added to the old
    // league, or its 7 carried over, the new one wouldn't hold exactly `added`.
    Data().league->starsEarned = 7;
    const int monthly = Data().monthlyLeaderboardStarsEarned;
    SimulateLeaderboardsUpdateCmd::Execute(false);
    int added = 0;
    // A run that never ends should fail the test, not hang it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (LeaderboardsSimulationState::Simulating && std::chrono::steady_clock::now() < deadline) {
        // Added before the frame is stepped, because the step may end the run; this way every star
        // falls inside it.
        AddPlayerLeaderboardStarsCmd::Execute(1);
        ++added;
        StepFrame();
    }
    ASSERT_FALSE(LeaderboardsSimulationState::Simulating);
    ASSERT_GT(added, 0);
    EXPECT_EQ(Data().leaguesStarted, 2);
    EXPECT_EQ(Data().league->starsEarned, added) << "the stars of the run's time go to the league it left running";
    // The run stays within March, so the monthly count isn't reset and keeps its earlier stars.
    EXPECT_EQ(Data().monthlyLeaderboardStarsEarned, monthly + added);
    EXPECT_EQ(LeaderboardsSimulationState::PendingPlayerStars, 0);
}

TEST_F(LeaderboardDriverTest, ASecondRequestDuringARunStartsNothing) {
    TenDaysAwayWithTwoLeagueDaysLeft();
    log().Clear();
    SimulateLeaderboardsUpdateCmd::Execute(false);
    // Taken before waiting, as the end step clears the pointer. The same address after the second
    // request shows that the thread wasn't replaced.
    const std::jthread* thread = LeaderboardsSimulationState::SimulationThread.get();
    ASSERT_NE(thread, nullptr);
    SimulateLeaderboardsUpdateCmd::Execute(false);
    EXPECT_EQ(LeaderboardsSimulationState::SimulationThread.get(), thread);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(LinesHolding("[Leaderboard] Simulating 10 days."), 1u);
    EXPECT_EQ(LinesHolding("[Leaderboard] End Simulation: time taken = "), 1u);
    EXPECT_EQ(updates, 1);
}

TEST_F(LeaderboardDriverTest, QuittingDuringARunJoinsItAndKeepsTheLastWholeRun) {
    TenDaysAwayWithTwoLeagueDaysLeft();
    // Saving first gives the file a known content that matches the model, so a half-finished or
    // late write would show.
    LeaderboardsProgressionService::ProgressionService().ForceSave();
    const std::string file = SavedFile();
    const std::string model = ModelText();
    SimulateLeaderboardsUpdateCmd::Execute(false);
    // The handler has to stop and join the thread before Raise returns; the checks follow without
    // a frame in between.
    engine::Application::quitting.Raise();
    EXPECT_FALSE(LeaderboardsSimulationState::SimulationThread);
    EXPECT_FALSE(LeaderboardsSimulationState::Simulating);
    // Gives an end step left waiting the chance to run, which would bring in the dropped result.
    StepFrames(5);
    EXPECT_EQ(SavedFile(), file);
    EXPECT_EQ(ModelText(), model);
    EXPECT_EQ(updates, 0);
}

// Writes asked for during a run wait for it and land on the model it leaves.
TEST_F(LeaderboardDriverTest, WritesDuringARunLandAfterIt) {
    StartAt(Local(2026, 3, 10, 15, 0));
    // Ten days are due, so there is a run for the two writes to wait for.
    SetNow(Local(2026, 3, 20, 15, 0));
    ChapterProgressionService::ProgressionData()->totalLevelProgress = 9;
    int configUpdates = 0;
    LeaderboardEvents::ConfigUpdated.Add([&] { ++configUpdates; });
    SimulateLeaderboardsUpdateCmd::Execute(false);
    TryUnlockLeaderboardsCmd::Execute();
    auto off = DriverConfig();
    off->enabled = false;
    LeaderboardsConfigState::SetConfig(off);
    // Both writes still have no effect: the model is locked and the old config is in force. The
    // run works on a copy that replaces the model at its end, so an unlock written now would be
    // lost.
    EXPECT_FALSE(Data().unlocked);
    EXPECT_TRUE(LeaderboardsConfigState::IsEnabled()) << "the new config waits for the run";
    EXPECT_EQ(LeaderboardsSimulationState::IdleActionsWaiting(), 2u);

    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Data().unlocked);
    ASSERT_TRUE(Data().league);
    EXPECT_EQ(Data().leaguesStarted, 1);
    // The timestamp from the run and the unlock are present together, so neither overwrote the
    // other.
    EXPECT_EQ(Data().lastLeaderboardUpdateTimestamp.DateTime(), Local(2026, 3, 20, 15, 0)) << "the run's copy is in";
    EXPECT_FALSE(LeaderboardsConfigState::IsEnabled());
    EXPECT_EQ(configUpdates, 1);
}

// --- the league countdown ---

TEST_F(LeaderboardDriverTest, TheCountdownRunsToTheLeaguesEndAndStopsThere) {
    // The league from the 10th ends at midnight on the 17th, so 23:59:30 leaves 30 seconds.
    StartAt(Local(2026, 3, 16, 23, 0));
    const std::string key(LeaderboardConstants::LeagueTimerKey);
    EXPECT_EQ(LeaderboardsTimerCommands::GetSecondsTillRefill(), 0) << "no league yet";
    LeaderboardsTimerCommands::StartTimer();
    EXPECT_FALSE(PlayerActivityState::HasTimer(key));
    Unlock(Local(2026, 3, 10, 0));
    struct Case {
        DateTime now;
        int seconds;
        bool running;
    };
    for (const Case& c : {Case{Local(2026, 3, 16, 23, 59, 30), 30, true}, Case{Local(2026, 3, 17, 0), 0, false},
                          Case{Local(2026, 3, 17, 0, 0, 10), -10, false}}) {
        SetNow(c.now);
        // The timer is worked out anew from the clock. The seconds may go negative, -10 at ten
        // past the end, but a timer exists only while they are above 0, and a key without a timer
        // reads as 0 remaining.
        LeaderboardsTimerCommands::RestartTimer();
        EXPECT_EQ(LeaderboardsTimerCommands::GetSecondsTillRefill(), c.seconds);
        EXPECT_EQ(PlayerActivityState::HasTimer(key), c.running) << c.seconds;
        EXPECT_EQ(PlayerActivityState::GetTimeRemaining(key), c.running ? c.seconds : 0);
    }
}

TEST_F(LeaderboardDriverTest, TheCountdownTicksAndItsEndCatchesTheBotsUp) {
    StartAt(Local(2026, 3, 16, 23, 0));
    Unlock(Local(2026, 3, 10, 0));
    std::vector<int> ticks;
    LeaderboardEvents::LeagueTimerTick.Add([&](int seconds) { ticks.push_back(seconds); });
    SetNow(Local(2026, 3, 16, 23, 59, 58));
    // Starts the timer with the 2 seconds left. From here it counts calls to OnSecondElapsed, not
    // the clock, so two calls give the ticks 1 and 0, and the second starts the run.
    LeaderboardsTimerCommands::CheckAndUpdateTimerPostAd();
    PlayerActivityState::OnSecondElapsed();
    EXPECT_FALSE(LeaderboardsSimulationState::Simulating);
    PlayerActivityState::OnSecondElapsed();
    EXPECT_EQ(ticks, (std::vector<int>{1, 0}));
    EXPECT_TRUE(LeaderboardsSimulationState::Simulating) << "the end starts a run";
    // The run is brought to its end so that its thread doesn't reach beyond the test.
    ASSERT_TRUE(WaitIdle());
}

}  // namespace
}  // namespace lexiburst
