/*
 * Runs the game's lives commands, queries and config pass against pinned time, and checks the
 * resulting count, stamp, countdowns, events, save file and host calls. The fixture replaces the
 * UTC clock with a member and sets a known time zone, so stamps and fire dates can be compared
 * exactly. Tests often write the progression record directly to reach a starting state, then run
 * one command or the config pass on it. Time moves through a helper that advances the clock and
 * the game's tick together. Tests that look at analytics or push must bring up the recording host
 * before they act.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "engine/ui/text.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/events/engine_event_commands.h"
#include "meta/lives/add_player_lives_cmd.h"
#include "meta/lives/calculate_lives_gained_while_away_cmd.h"
#include "meta/lives/dec_player_live_cmd.h"
#include "meta/lives/has_infinite_lives_qry.h"
#include "meta/lives/player_infinite_lives_cmds.h"
#include "meta/lives/player_infinite_lives_sequencer_step_condition_ctrl.h"
#include "meta/lives/player_infinite_lives_widgets.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_notification_state.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/lives/player_lives_progression_state.h"
#include "meta/lives/player_lives_queries.h"
#include "meta/lives/player_lives_timer_commands.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;

// One hour east of UTC in winter, as a POSIX rule: no zone files needed.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// Keys under which PlayerActivityState holds the two countdowns: one for the next life, one for
// the running grant.
constexpr const char* kLives = PlayerLivesConstants::PlayerLivesTimerKey;
constexpr const char* kInfinite = PlayerLivesConstants::PlayerInfiniteLivesTimerKey;

class PlayerLivesTest : public test::EngineTest {
protected:
    void SetUp() override {
        // Copied into a string because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* tz = std::getenv("TZ")) _previousZone = tz;
        setenv("TZ", kCentralEurope, 1);
        // Makes the C library read TZ again; without it, local time conversions may go on using
        // the zone read earlier.
        tzset();
        // The lambda reads the member at each call, so moving `now` moves time for the code under
        // test at once.
        DateTime::SetUtcClock([this] { return now; });
    }

    void TearDown() override {
        // The clock holds a pointer to this fixture, so it is taken out before the fixture is
        // destroyed.
        DateTime::SetUtcClock({});
        // An absent TZ and an empty one mean different things, so a variable that was not set
        // before is removed rather than set to nothing.
        if (_previousZone)
            setenv("TZ", _previousZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        EngineTest::TearDown();
    }

    // Five lives, one back every 30 minutes, 60-minute grants.
    static std::shared_ptr<PlayerLivesConfigDataModel> SetLivesConfig(bool enabled = true) {
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        auto lives = std::make_shared<PlayerLivesConfigDataModel>();
        lives->enabled = enabled;
        lives->initialLives = 5;
        lives->lifeRefillPeriodInMin = 30;
        lives->infiniteLivesEnabled = true;
        lives->infiniteLivesDurationMinutes = 60;
        lives->localNotificationTemplate = std::make_shared<LocalNotificationDataModel>();
        lives->localNotificationTemplate->categoryId = "lives";
        lives->localNotificationTemplate->title = "Your lives are back";
        lives->localNotificationTemplate->body = "Come and play!";
        settings->playerLivesConfig = lives;
        GameSettingsConfigState::SetConfig(settings);
        // The settings keep this same object, so a test can change a field through the returned
        // pointer after the config is set and the game sees the change.
        return lives;
    }
    static const std::shared_ptr<PlayerLivesProgressionDataModel>& Data() {
        return PlayerLivesProgressionService::ProgressionData();
    }
    // Writes the count alone: the stamp and the countdown stay as they were, so a test that needs
    // them sets them itself.
    static void SetLives(int lives) { Data()->playerLives = lives; }
    // Life stamps are local-time ticks, while grants start in Unix seconds. The pinned zone is an
    // hour ahead in January, so mixing the two bases would show up as a 60-minute error.
    std::int64_t LocalTicksAgo(int minutes) const {
        return (now.ToLocalTime() - std::chrono::minutes(minutes)).TicksValue();
    }
    std::int64_t LocalTicksNow() const { return now.ToLocalTime().TicksValue(); }
    // One second of the game's per-second tick, on the pinned clock too.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the tick, so code run by the tick already sees the new
            // second. That is why a stamp taken on the last tick equals LocalTicksNow() after the
            // loop.
            now = now + std::chrono::seconds(1);
            TimeElapsedCmd::Second();
        }
    }
    // Puts a grant straight into the record without going through the begin command. With 50 and
    // 60, the grant has 10 minutes left. The countdown is left to the command or config pass that
    // the test runs next.
    void BeginGrantMinutesAgo(int minutesAgo, int durationMinutes) {
        auto grant = std::make_shared<PlayerInfiniteLivesDataModel>();
        grant->startTime = (now - std::chrono::minutes(minutesAgo)).ToUnixSeconds();
        grant->durationMinutes = durationMinutes;
        Data()->infiniteLives = grant;
    }
    // A host whose analytics and push rows record what the game sends.
    void BringUpRecordingHost() {
        auto* builder = test::CreateHostBuilder([this](HostComposerTable& table) {
            table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
            // The push fake listens to the lifecycle events of the row already in the table, so
            // that row has to be filled when this callback runs.
            table.Set<bfn::PushNotificationsComposer>(std::make_shared<test::FakePushNotificationsComposer>(
                table.Get<bfn::AppLifecycleComposer>()->LifecycleEvents(), push));
        });
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(test::BringUp(*builder));
    }
    // A file that cannot be opened reads as an empty string, so a search in it finds nothing and
    // the check fails with an empty message.
    std::string SavedFile() {
        std::ifstream in(dataDir() / "player-lives" / "player-lives-progression.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // 09:30 in UTC is 10:30 in the pinned zone, as the January date lies outside its summer time.
    DateTime now{2025, 1, 15, 9, 30, 0, 0, DateTimeKind::Utc};
    // Both recorders are shared with the host's fakes, so a test can read or clear the calls while
    // the host is running.
    std::shared_ptr<test::RecordingHostAnalytics> analytics = std::make_shared<test::RecordingHostAnalytics>();
    std::shared_ptr<test::RecordingPushNotifications> push = std::make_shared<test::RecordingPushNotifications>();

private:
    // Holds no value when TZ was not set before the test, which TearDown needs to know.
    std::optional<std::string> _previousZone;
};

// --- lives and their save ---

TEST_F(PlayerLivesTest, ANewPlayerHasBeenGivenNoLivesYet) {
    // A count of -1 means that no lives were given yet, which differs from 0, a player who has
    // spent them all. Neither counts as having lives left.
    EXPECT_EQ(GetPlayerLivesQry::Execute(), -1);
    EXPECT_FALSE(PlayerHasLivesLeftQry::Execute());
    EXPECT_NE(SavedFile().find("\"playerLives\":-1"), std::string::npos) << SavedFile();

    SetLivesConfig();
    // The config pass is what turns -1 into the configured 5. A full count needs no refill, so no
    // stamp is made.
    PlayerLivesProgressionState::UpdateLivesOnConfigSet();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 5);
    EXPECT_TRUE(IsAtMaxLivesQry::Execute());
    EXPECT_FALSE(Data()->lastLivesUsedTime.has_value());
}

// The first pass runs with no config at all, the second with a record that is switched off. Either
// would show 5 if it handed out the initial lives.
TEST_F(PlayerLivesTest, TheConfigPassDoesNothingWhileLivesAreOff) {
    PlayerLivesProgressionState::UpdateLivesOnConfigSet();
    SetLivesConfig(false);
    PlayerLivesProgressionState::UpdateLivesOnConfigSet();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), -1);
}

TEST_F(PlayerLivesTest, SpendingALifeNeverGoesBelowNoneAndIsSaved) {
    BringUpRecordingHost();
    SetLivesConfig();
    SetLives(1);
    DecPlayerLiveCmd::Execute();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 0);
    EXPECT_FALSE(PlayerHasLivesLeftQry::Execute());
    // Drops the event of the first spend, so the single event expected below belongs to the spend
    // made at 0.
    analytics->events.clear();
    DecPlayerLiveCmd::Execute();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 0);
    // A plain spend leaves the write pending; the flag used in the next test forces it.
    EXPECT_TRUE(PlayerLivesProgressionService::ProgressionService().SavePending());

    ASSERT_EQ(analytics->events.size(), 1u) << "a spend at none is still sent";
    const auto& event = *analytics->events[0];
    EXPECT_EQ(event.Name, "Item_Transaction");
    // The argument carries the requested change of -1 even though nothing was taken, while the
    // balance is the count after the floor at 0 was applied.
    EXPECT_EQ(event.Data["argument_value"], "-1");
    EXPECT_EQ(event.Payload["balance"], 0);
    EXPECT_EQ(event.Payload["item"], "life");
}

TEST_F(PlayerLivesTest, OnQuitTheSpentLifeIsWrittenAtOnce) {
    SetLives(3);
    // With the second argument true, the record is on disk when the call returns, so the file can
    // be read straight away. No config is needed for the spend itself.
    DecPlayerLiveCmd::Execute({}, true);
    EXPECT_NE(SavedFile().find("\"playerLives\":2"), std::string::npos) << SavedFile();
}

TEST_F(PlayerLivesTest, TheSaveAfterASpendReadsByteForByte) {
    SetLivesConfig();
    SetLives(5);
    DecPlayerLiveCmd::Execute({}, true);
    const std::string v = engine::Application::version;
    // Fixes the member order, the lack of spaces and the null for a missing grant. The version
    // appears twice because the nested allowance carries its own. The clock stands still here, so
    // the stamp taken by the spend equals the ticks worked out afterwards.
    EXPECT_EQ(SavedFile(), "{\"version\":\"" + v + "\",\"playerLives\":4,\"lastLivesUsedTime\":" +
                               std::to_string(LocalTicksNow()) +
                               ",\"pendingLifeLossFromLevel\":false,\"infiniteLives\":null,"
                               "\"dailyRewardedVideoAbility\":{\"version\":\"" + v + "\",\"rewardedVideosWatched\":0}}");
}

TEST_F(PlayerLivesTest, TheLivesSectionSwitchesLivesOn) {
    EXPECT_EQ(CurrentPlayerLivesConfig(), nullptr);
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    GameSettingsConfigState::SetConfig(settings);
    EXPECT_EQ(CurrentPlayerLivesConfig(), nullptr) << "the settings carry no lives record";
    EXPECT_FALSE(PlayerLivesEnabled());
    // A record that is switched off is still returned, so a non-null config alone does not mean
    // that lives are on.
    SetLivesConfig(false);
    EXPECT_NE(CurrentPlayerLivesConfig(), nullptr);
    EXPECT_FALSE(PlayerLivesEnabled());
    SetLivesConfig(true);
    EXPECT_TRUE(PlayerLivesEnabled());
}

TEST_F(PlayerLivesTest, SpendingAtFullStampsNowAndStartsOnePeriod) {
    SetLivesConfig();
    SetLives(5);
    DecPlayerLiveCmd::Execute();
    EXPECT_EQ(Data()->lastLivesUsedTime, LocalTicksNow());
    // A period of 30 minutes is 1800 seconds.
    EXPECT_EQ(PlayerActivityState::GetTimeRemaining(kLives), 1800);

    const auto stamp = Data()->lastLivesUsedTime;
    std::vector<int> ticks;
    // The handler gets the seconds left after the tick: 60 ticks in, 1800 - 60 = 1740.
    PlayerLivesEvents::OnLivesRestoringTimerTick.Add([&](int s) { ticks.push_back(s); });
    Seconds(60);
    EXPECT_EQ(ticks.size(), 60u);
    EXPECT_EQ(ticks.back(), 1740);
    // This spend starts from 4, with a countdown already running. Restarting it would make the
    // player wait longer for a life that is already on its way.
    DecPlayerLiveCmd::Execute();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 3);
    EXPECT_EQ(Data()->lastLivesUsedTime, stamp) << "a running period is never restarted";
    EXPECT_EQ(PlayerActivityState::GetTimeRemaining(kLives), 1740);
    EXPECT_EQ(GetLivesLostQry::Execute(), 2);
}

TEST_F(PlayerLivesTest, TheCountdownBringsALifeAndStartsTheNextPeriod) {
    SetLivesConfig();
    SetLives(5);
    DecPlayerLiveCmd::Execute();
    DecPlayerLiveCmd::Execute();
    int changes = 0;
    // Added after the two spends, so the one change counted is the refill.
    PlayerLivesEvents::OnLivesChanged.Add([&] { ++changes; });
    // Two spends took the count from 5 to 3 but share one period, so lives come back one after the
    // other: 4 after the first 1800 seconds, 5 after the second.
    Seconds(1800);
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 4);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Data()->lastLivesUsedTime, LocalTicksNow()) << "the next life takes a full period from now";
    EXPECT_EQ(PlayerActivityState::GetTimeRemaining(kLives), 1800);
    Seconds(1800);
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 5);
    // At the maximum nothing is left to wait for, so the countdown and the stamp both go.
    EXPECT_FALSE(PlayerActivityState::HasTimer(kLives));
    EXPECT_FALSE(Data()->lastLivesUsedTime.has_value());
}

// One absence: the state on leaving, the age of the stamp, and what must be found on return. The
// two stamp flags exclude each other; with both false, the stamp must be gone.
struct WhileAwayCase {
    const char* name;
    int period;
    int lives;
    int stampMinutesAgo;
    int livesAfter;
    int timerAfter;  // 0: no timer
    bool stampIsNow;
    bool stampKept;
};

TEST_F(PlayerLivesTest, LivesGainedWhileAway) {
    // In the first row, 75 minutes hold two whole periods of 30, so 2 lives become 4; the spare 15
    // minutes are not carried over, and a full 1800 seconds start from now. The second row would
    // reach 6 and is held at 5. An absence of exactly 30 minutes gains nothing and starts no
    // countdown. After 10 minutes, 20 are left, which is 1200 seconds. A zero period must not be
    // divided by and changes nothing.
    const WhileAwayCase cases[] = {
        {"two periods and a half", 30, 2, 75, 4, 1800, true, false},
        {"clamped to the maximum", 30, 4, 75, 5, 0, false, false},
        {"exactly at the period's end", 30, 3, 30, 3, 0, false, true},
        {"inside the period", 30, 3, 10, 3, 1200, false, true},
        {"a period of no minutes", 0, 3, 10, 3, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one record and one set of timers, so a countdown left by the case
        // before, such as the 1800 seconds of the first, would spoil the next.
        PlayerActivityState::RemoveTimer(kLives);
        SetLivesConfig()->lifeRefillPeriodInMin = c.period;
        SetLives(c.lives);
        const std::int64_t stamp = LocalTicksAgo(c.stampMinutesAgo);
        Data()->lastLivesUsedTime = stamp;
        CalculateLivesGainedWhileAwayCmd::Execute();
        EXPECT_EQ(GetPlayerLivesQry::Execute(), c.livesAfter);
        EXPECT_EQ(PlayerActivityState::GetTimeRemaining(kLives), c.timerAfter);
        // Checked apart from the seconds, since a missing timer also reads as 0 left.
        EXPECT_EQ(PlayerActivityState::HasTimer(kLives), c.timerAfter != 0);
        if (c.stampIsNow) {
            EXPECT_EQ(Data()->lastLivesUsedTime, LocalTicksNow());
        } else if (c.stampKept) {
            EXPECT_EQ(Data()->lastLivesUsedTime, stamp);
        } else {
            EXPECT_FALSE(Data()->lastLivesUsedTime.has_value());
        }
    }
}

TEST_F(PlayerLivesTest, LivesOverTheMaximumLoseTheirStampAtTheConfigPass) {
    SetLivesConfig();
    // 7 of 5 is kept, not cut down. The maximum query is false here because the count is not equal
    // to 5, and the lives lost come back as 2, the distance from the maximum without its sign.
    SetLives(7);
    Data()->lastLivesUsedTime = LocalTicksAgo(5);
    PlayerLivesProgressionState::UpdateLivesOnConfigSet();
    EXPECT_FALSE(Data()->lastLivesUsedTime.has_value());
    EXPECT_FALSE(IsAtMaxLivesQry::Execute());
    EXPECT_EQ(GetLivesLostQry::Execute(), 2);
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 7);
}

TEST_F(PlayerLivesTest, APendingLossSavedBeforeAKillIsChargedOnceAtTheNextStart) {
    // The folder has to be made first, as opening an output stream creates a file but no
    // directories.
    std::filesystem::create_directories(dataDir() / "player-lives");
    // Written before the test first touches the progression, so the record is loaded from it. The
    // unnamed stream closes at the end of the statement, which puts the text on disk before that
    // load.
    std::ofstream(dataDir() / "player-lives" / "player-lives-progression.json")
        << R"({"version":"0.1.0","playerLives":5,"pendingLifeLossFromLevel":true})";
    SetLivesConfig();
    // The pass takes the pending life, 5 to 4, and clears the flag; the second pass below finds it
    // cleared and takes nothing.
    PlayerLivesProgressionState::UpdateLivesOnConfigSet();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 4);
    EXPECT_FALSE(Data()->pendingLifeLossFromLevel);
    EXPECT_NE(Data()->dailyRewardedVideoAbility, nullptr) << "a file without the allowance gets one";
    PlayerLivesProgressionState::UpdateLivesOnConfigSet();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 4);
}

TEST_F(PlayerLivesTest, WithoutALivesRecordNothingIsAddedOrCountedDown) {
    SetLives(2);
    Data()->lastLivesUsedTime = LocalTicksAgo(5);
    // Without a record the maximum is 0, yet a count of 2 is not treated as being at the maximum.
    EXPECT_EQ(GetMaxLivesQry::Execute(), 0);
    EXPECT_FALSE(IsAtMaxLivesQry::Execute());
    EXPECT_EQ(PlayerLivesTimerCommands::GetSecondsTillRefill(), 0);
    PlayerLivesTimerCommands::StartTimer();
    EXPECT_FALSE(PlayerActivityState::HasTimer(kLives));
    AddPlayerLivesCmd::Execute(1);
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 2);
    // All the calls above together log a single error.
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

TEST_F(PlayerLivesTest, AddedLivesAreSentOnlyWithAContext) {
    BringUpRecordingHost();
    SetLivesConfig();
    SetLives(1);
    AddPlayerLivesCmd::Execute(1);
    EXPECT_TRUE(analytics->events.empty());
    AnalyticsContext context;
    context.Item = "life";
    context.Source = "out_of_lives";
    // 2 + 10 would be 12 and is held at 5. The event still reports the 10 asked for, with the
    // balance of 5 that resulted.
    AddPlayerLivesCmd::Execute(10, context);
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 5);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0]->Data["argument_value"], "10");
    EXPECT_EQ(analytics->events[0]->Payload["balance"], 5);
    EXPECT_EQ(analytics->events[0]->Payload["source"], "out_of_lives");
}

TEST_F(PlayerLivesTest, TheDailyRestoreZeroesTheLivesCountOnly) {
    // Lives and chapters each keep their own count of watched videos. Both start above 0, so a
    // restore that reached too far would show.
    Data()->dailyRewardedVideoAbility->rewardedVideosWatched = 3;
    ChapterProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched = 2;
    RestorePlayerLivesAbilitiesCmd::Daily();
    EXPECT_EQ(Data()->dailyRewardedVideoAbility->rewardedVideosWatched, 0);
    EXPECT_EQ(ChapterProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched, 2);
    EXPECT_TRUE(PlayerLivesProgressionService::ProgressionService().SavePending());
}

// --- the life-ready reminder ---

TEST_F(PlayerLivesTest, TheReminderFiresWithTheNextLifeAtLeastAMinuteAhead) {
    BringUpRecordingHost();
    auto config = SetLivesConfig();
    config->localNotificationOnLifeReady = true;
    EXPECT_EQ(ScheduleLocalNotificationsForPlayerLivesCmd::Execute(), std::vector<std::string>{"id-1"})
        << "no countdown: a minute";
    // 45 seconds is raised to the one-minute floor; 150 seconds becomes 2 minutes, as the odd 30
    // seconds are dropped.
    for (const auto& [seconds, minutes] : {std::pair{45, 1}, std::pair{150, 2}}) {
        // Adding under the same key takes the place of the earlier countdown, so the second round
        // reads 150 and not 45.
        PlayerActivityState::AddTimer(kLives, std::make_shared<TimedEventContainer>(seconds, nullptr, nullptr));
        ScheduleLocalNotificationsForPlayerLivesCmd::Execute();
        // Scheduled calls pile up across the rounds, so the newest one is the one to check.
        const auto& call = *push->CallsOf("ScheduleNotification").back();
        EXPECT_EQ(call.time->FireDate, now.ToLocalTime() + std::chrono::minutes(minutes)) << seconds;
        EXPECT_EQ(call.request->CategoryId, "lives");
        EXPECT_EQ(call.request->Title, "Your lives are back");
    }
    config->localNotificationOnLifeReady = false;
    // Switched off, the command returns no value at all, which is different from an empty list of
    // ids.
    EXPECT_EQ(ScheduleLocalNotificationsForPlayerLivesCmd::Execute(), std::nullopt);
}

TEST_F(PlayerLivesTest, LosingFocusWithACountdownReplacesTheReminder) {
    BringUpRecordingHost();
    SetLivesConfig()->localNotificationOnLifeReady = true;
    SetLives(5);
    EngineEventCommands::OnApplicationFocusChanged(false);
    EXPECT_TRUE(push->calls.empty()) << "no countdown, no reminder";

    // The spend from full starts the 1800-second countdown, which gives the reminder its 30
    // minutes.
    DecPlayerLiveCmd::Execute();
    EngineEventCommands::OnApplicationFocusChanged(false);
    EXPECT_EQ(push->What(), std::vector<std::string>{"ScheduleNotification"});
    EXPECT_EQ(push->calls[0].time->FireDate, now.ToLocalTime() + std::chrono::minutes(30));
    // The kept reminder is cancelled before a new one is scheduled; otherwise two losses of focus
    // would leave two reminders waiting. The new id then replaces the old one in the kept list.
    EngineEventCommands::OnApplicationFocusChanged(false);
    EXPECT_EQ(push->What(), (std::vector<std::string>{"ScheduleNotification", "Cancel", "ScheduleNotification"}));
    EXPECT_EQ(push->calls[1].id, "id-1");
    EXPECT_EQ(PlayerLivesNotificationState::CurrentLocalNotificationIds(), std::vector<std::string>{"id-2"});
}

TEST_F(PlayerLivesTest, ReachingTheMaximumCancelsEveryKeptReminder) {
    BringUpRecordingHost();
    SetLivesConfig()->localNotificationOnLifeReady = true;
    SetLives(4);
    // The count was written directly, so the stamp has to be set by hand for StartTimer to have a
    // period to count from.
    Data()->lastLivesUsedTime = LocalTicksNow();
    PlayerLivesTimerCommands::StartTimer();
    PlayerLivesNotificationState::ScheduleLocalNotification();
    // Forgets the scheduling call, so that what is recorded from here on comes from the countdown
    // reaching its end.
    push->calls.clear();
    Seconds(1800);
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 5);
    // Each stop of the countdown at the maximum cancels what is kept.
    ASSERT_FALSE(push->calls.empty());
    for (const auto& call : push->calls) {
        EXPECT_EQ(call.what, "Cancel");
        EXPECT_EQ(call.id, "id-1");
    }
}

// --- infinite lives ---

TEST_F(PlayerLivesTest, InfiniteLivesSpendNothing) {
    BringUpRecordingHost();
    SetLivesConfig();
    SetLives(2);
    // Three minutes old rather than now, so a spend that wrongly stamped the time would be
    // noticed.
    Data()->lastLivesUsedTime = LocalTicksAgo(3);
    const auto stamp = Data()->lastLivesUsedTime;
    BeginGrantMinutesAgo(0, 60);
    int changes = 0;
    PlayerLivesEvents::OnLivesChanged.Add([&] { ++changes; });
    DecPlayerLiveCmd::Execute();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 2);
    EXPECT_EQ(Data()->lastLivesUsedTime, stamp);
    EXPECT_EQ(changes, 0);
    // Unlike a spend at 0, which is still sent, a spend during a grant sends nothing.
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Infinite lives prevented player life usage"));
}

TEST_F(PlayerLivesTest, AGrantOfNoMinutesRunsTheConfiguredLength) {
    SetLivesConfig();
    std::vector<bool> changes;
    PlayerLivesEvents::InfiniteLivesActiveChanged.Add([&](bool active) { changes.push_back(active); });
    // 0 asks for the configured length: 60 minutes, or 3600 seconds.
    BeginInfiniteLivesCmd::Execute(0);
    ASSERT_TRUE(HasInfiniteLivesQry::Execute());
    EXPECT_EQ(Data()->infiniteLives->durationMinutes, 60);
    EXPECT_EQ(Data()->infiniteLives->startTime, now.ToUnixSeconds());
    EXPECT_EQ(PlayerActivityState::GetTimeRemaining(kInfinite), 3600);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(PlayerLivesProgressionService::ProgressionService().SavePending());
}

TEST_F(PlayerLivesTest, ASecondGrantLengthensTheRunningOne) {
    SetLivesConfig();
    // 50 of 60 minutes are used. Adding 30 makes the length 90 with the start left alone, so 90 -
    // 50 = 40 minutes remain.
    BeginGrantMinutesAgo(50, 60);
    BeginInfiniteLivesCmd::Execute(30);
    EXPECT_EQ(Data()->infiniteLives->durationMinutes, 90);
    EXPECT_EQ(PlayerActivityState::GetTimeRemaining(kInfinite), 40 * 60);
}

TEST_F(PlayerLivesTest, GrantsAreRefusedWhileTheFeatureIsOff) {
    SetLivesConfig()->infiniteLivesEnabled = false;
    BeginInfiniteLivesCmd::Execute(30);
    // The new record allows infinite lives again but has lives as a whole switched off, so each
    // switch is shown to refuse on its own.
    SetLivesConfig(false);
    BeginInfiniteLivesCmd::Execute(30);
    EXPECT_FALSE(HasInfiniteLivesQry::Execute());
}

TEST_F(PlayerLivesTest, TheGrantEndsWithItsCountdown) {
    SetLivesConfig();
    BeginInfiniteLivesCmd::Execute(1);
    std::vector<int> ticks;
    std::vector<bool> changes;
    PlayerLivesEvents::OnInfiniteLivesTimerTick.Add([&](int s) { ticks.push_back(s); });
    // Added after the grant began, so the list holds just the change to false at its end.
    PlayerLivesEvents::InfiniteLivesActiveChanged.Add([&](bool active) { changes.push_back(active); });
    Seconds(60);
    EXPECT_EQ(ticks.size(), 60u);
    EXPECT_FALSE(HasInfiniteLivesQry::Execute());
    EXPECT_FALSE(PlayerActivityState::HasTimer(kInfinite));
    EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(PlayerLivesTest, AnExpiredGrantEndsAtTheConfigPass) {
    SetLivesConfig();
    SetLives(5);
    // 61 minutes into a 60-minute grant: it ran out while no countdown was there to end it, so the
    // pass must end it and raise the event.
    BeginGrantMinutesAgo(61, 60);
    std::vector<bool> changes;
    PlayerLivesEvents::InfiniteLivesActiveChanged.Add([&](bool active) { changes.push_back(active); });
    PlayerLivesProgressionState::UpdateLivesOnConfigSet();
    EXPECT_FALSE(HasInfiniteLivesQry::Execute());
    EXPECT_EQ(changes, std::vector<bool>{false});

    BeginGrantMinutesAgo(30, 60);
    changes.clear();
    // 30 of 60 minutes are left, so the pass sets up the countdown for the rest. The grant was
    // active already, so no change is announced.
    PlayerLivesProgressionState::UpdateLivesOnConfigSet();
    EXPECT_TRUE(HasInfiniteLivesQry::Execute());
    EXPECT_EQ(PlayerActivityState::GetTimeRemaining(kInfinite), 30 * 60);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PlayerLivesTest, SwitchingInfiniteLivesOffDropsAGrantWithoutAnEvent) {
    SetLivesConfig()->infiniteLivesEnabled = false;
    SetLives(5);
    // 50 minutes are still left, so the grant is dropped because of the switch and not its age;
    // unlike an expired grant, it goes without an event.
    BeginGrantMinutesAgo(10, 60);
    int changes = 0;
    PlayerLivesEvents::InfiniteLivesActiveChanged.Add([&](bool) { ++changes; });
    PlayerLivesProgressionState::UpdateLivesOnConfigSet();
    EXPECT_FALSE(HasInfiniteLivesQry::Execute());
    EXPECT_EQ(changes, 0);
}

TEST_F(PlayerLivesTest, TheCountdownWidgetShowsTheTimeLeftOnlyDuringAGrant) {
    SetLivesConfig();
    auto* parent = engine::SceneObject::Create("InfiniteLives");
    auto* text = engine::SceneObject::Create("Countdown", parent)->AddComponent<engine::Text>();
    // Sits on an object outside `parent`, so hiding `parent` does not switch off the controller
    // that has to show it again.
    auto* countdown = engine::SceneObject::Create("Ctrl")->AddComponent<PlayerInfiniteLivesCountdownCtrl>();
    countdown->parent = parent;
    countdown->countdownText = text;
    StepFrame();
    EXPECT_FALSE(parent->activeSelf());

    BeginInfiniteLivesCmd::Execute(0);
    EXPECT_TRUE(parent->activeSelf());
    // Minutes are not split into hours, so a full hour reads 60:00.
    EXPECT_EQ(text->text, "60:00");
    Seconds(61);
    // 3600 - 61 = 3539 seconds, which is 58 minutes and 59 seconds.
    EXPECT_EQ(text->text, "58:59");
    EndInfiniteLivesCmd::Execute();
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_EQ(PlayerInfiniteLivesCountdownCtrl::FormatTimeLeft(5), "00:05");
}

TEST_F(PlayerLivesTest, TheSwitchingWidgetsFollowTheGrant) {
    SetLivesConfig();
    auto* on = engine::SceneObject::Create("On");
    auto* off = engine::SceneObject::Create("Off");
    auto* holder = engine::SceneObject::Create("Holder");
    // Kept inactive while the component is added and its lists are filled, so that becoming active
    // is the moment it first applies them.
    holder->SetActive(false);
    auto* enabler = holder->AddComponent<PlayerInfiniteLivesEnablerCtrl>();
    enabler->objectsToEnable = {on};
    enabler->objectsToDisable = {off};
    auto* on2 = engine::SceneObject::Create("On2");
    auto* off2 = engine::SceneObject::Create("Off2");
    auto* visual = engine::SceneObject::Create("Visual")->AddComponent<PlayerInfiniteLivesVisualCtrl>();
    visual->objectsToEnable = {on2};
    visual->objectsToDisable = {off2};

    // Written without the command, so what the widgets show next comes from their own look at the
    // record when they wake or start.
    BeginGrantMinutesAgo(0, 60);
    holder->SetActive(true);
    EXPECT_TRUE(on->activeSelf()) << "the enabler applies as it becomes active";
    EXPECT_FALSE(off->activeSelf());
    StepFrame();
    EXPECT_TRUE(on2->activeSelf()) << "the visual applies when it starts";
    EXPECT_FALSE(off2->activeSelf());

    // The end goes through the command, and both widgets switch back with no frame stepped in
    // between.
    EndInfiniteLivesCmd::Execute();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(on2->activeSelf());
    EXPECT_TRUE(off2->activeSelf());
}

TEST_F(PlayerLivesTest, TheStepConditionFollowsTheGrant) {
    auto* condition = engine::SceneObject::Create("Step")->AddComponent<PlayerInfiniteLivesSequencerStepConditionCtrl>();
    // The flag names the grant state in which the step may run: with false it runs without a grant
    // and is held back during one. The record is read at the call, so no frame is needed.
    condition->infiniteLivesReturnsTrue = false;
    EXPECT_TRUE(condition->CanTriggerStep());
    BeginGrantMinutesAgo(0, 60);
    EXPECT_FALSE(condition->CanTriggerStep());
    condition->infiniteLivesReturnsTrue = true;
    EXPECT_TRUE(condition->CanTriggerStep());
}

}  // namespace
}  // namespace lexiburst
