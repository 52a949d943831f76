/*
 * Checks which daily, weekly, monthly and yearly records, and which daily video allowances, come
 * back when time passes. The fixture pins the zone and the UTC clock, so a test moves time by
 * assigning now. A test marks everything as used with UseEverything, runs a check, a minute step
 * or a restore command, and reads from WhatWasRenewed what went back to zero. The marking has to
 * come first, since a counter already at zero would look renewed.
 */
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "mechanics/powerups/trigger_game_started_actions_cmd.h"
#include "meta/lives/player_activity_check_ctrl.h"
#include "meta/lives/player_activity_progression_service.h"
#include "meta/lives/player_activity_progression_state.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/lives/player_lives_progression_state.h"
#include "meta/lives/restore_abilities_cmd.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/support/engine_test.h"
#include "tests/support/local_zone.h"

namespace lexiburst {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// One hour east of UTC in winter, two in summer, as a POSIX rule.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// The wall-clock time is read in the zone in force at the call, so the fixture's zone must be set
// first. With its summer rule, 2025-06-04 00:01 is 22:01 UTC on the 3rd.
std::int64_t LocalUnix(int year, int month, int day, int hour, int minute) {
    return DateTime(year, month, day, hour, minute, 0, 0, DateTimeKind::Local).ToUnixSeconds();
}

// What a check renewed, read from the records it clears.
struct Renewed {
    bool daily = false;
    bool weekly = false;
    bool monthly = false;
    bool yearly = false;
    bool operator==(const Renewed&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Renewed for failed
// comparisons to print readable flags.
void PrintTo(const Renewed& r, std::ostream* out) {
    *out << "{daily " << r.daily << ", weekly " << r.weekly << ", monthly " << r.monthly << ", yearly " << r.yearly
         << "}";
}

class PlayerActivityTest : public test::EngineTest {
protected:
    // The clock reads now at each call, so a later assignment to now takes effect without
    // installing the clock again.
    void SetUp() override { DateTime::SetUtcClock([this] { return now; }); }
    // The clock holds a pointer to this fixture, so it is replaced before the fixture goes away.
    void TearDown() override {
        DateTime::SetUtcClock({});
        EngineTest::TearDown();
    }

    void SetNowLocal(int year, int month, int day, int hour, int minute) {
        now = DateTime::FromUnixSeconds(LocalUnix(year, month, day, hour, minute));
    }
    static const std::shared_ptr<PlayerActivityDataModel>& Activity() {
        return PlayerActivityProgressionService::ProgressionData();
    }
    static auto& Stats() { return PlayerStatsProgressionService::ProgressionData(); }

    // Every allowance used once and every period holding a record.
    static void UseEverything() {
        PowerupsProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched = 1;
        PlayerLivesProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched = 1;
        ChapterProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched = 1;
        // One field stands for a whole period's record: it is set to 1 here, and 0 is later taken
        // as proof that the period was cleared.
        for (auto* period : {&Stats()->dailyStats, &Stats()->weeklyStats, &Stats()->monthlyStats, &Stats()->yearlyStats})
            period->highestCombo = 1;
    }
    static bool AllowancesGivenBack() {
        const bool powerups =
            PowerupsProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched == 0;
        const bool lives =
            PlayerLivesProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched == 0;
        const bool chapter =
            ChapterProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched == 0;
        // The three counters must agree, so a restore that reached only some of them fails here
        // whatever the caller expects.
        EXPECT_EQ(powerups, lives);
        EXPECT_EQ(lives, chapter);
        return powerups && lives && chapter;
    }
    static Renewed WhatWasRenewed() {
        Renewed r{Stats()->dailyStats.highestCombo == 0, Stats()->weeklyStats.highestCombo == 0,
                  Stats()->monthlyStats.highestCombo == 0, Stats()->yearlyStats.highestCombo == 0};
        // Also fails a weekly, monthly or yearly renewal that gives the allowances back without a
        // new day.
        EXPECT_EQ(AllowancesGivenBack(), r.daily) << "the allowances renew with the day's records";
        return r;
    }
    // Saving first makes the file match the model in memory. It also uses up the pending save, so
    // a test that asserts SavePending has to do so before calling this.
    std::string SavedFile() {
        PlayerActivityProgressionService::ProgressionService().ForceSave();
        std::ifstream in(dataDir() / "player-activity" / "player-activity-progression.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Must stay declared before now: members are initialised in declaration order, and now's
    // initialiser converts a local time, which needs this zone.
    test::LocalZone zone{kCentralEurope};
    DateTime now = DateTime::FromUnixSeconds(LocalUnix(2025, 6, 4, 12, 0));
};

struct PeriodCase {
    const char* name;
    std::optional<std::int64_t> lastSeen;  // none: a new install
    std::int64_t checkedAt;
    Renewed renewed;
};

TEST_F(PlayerActivityTest, EachCheckRenewsThePeriodsThatTurnedOnTheLocalCalendar) {
    // Weeks turn on Sunday, so 7 to 8 June 2025 renews the week, while 31 December to 1 January,
    // Wednesday to Thursday, renews month and year but not the week. The first two midnight pairs
    // are 21:59 and 22:01 UTC, on one UTC day, so a check by UTC dates would miss them. A last
    // check in the future counts as another period: 20 June against 4 June renews day and week,
    // but the month is the same.
    const std::vector<PeriodCase> cases{
        {"midnight on a Wednesday", LocalUnix(2025, 6, 3, 23, 59), LocalUnix(2025, 6, 4, 0, 1), {true, false, false, false}},
        {"midnight into Sunday the first", LocalUnix(2025, 5, 31, 23, 59), LocalUnix(2025, 6, 1, 0, 1),
         {true, true, true, false}},
        {"midnight into Saturday the first", LocalUnix(2025, 2, 28, 23, 59), LocalUnix(2025, 3, 1, 0, 1),
         {true, false, true, false}},
        {"midnight into the new year", LocalUnix(2025, 12, 31, 23, 59), LocalUnix(2026, 1, 1, 0, 1),
         {true, false, true, true}},
        {"twice on one day", LocalUnix(2025, 6, 4, 8, 0), LocalUnix(2025, 6, 4, 20, 0), {false, false, false, false}},
        {"Saturday to the next Sunday", LocalUnix(2025, 6, 7, 12, 0), LocalUnix(2025, 6, 8, 12, 0),
         {true, true, false, false}},
        {"a new install", std::nullopt, LocalUnix(2025, 6, 4, 12, 0), {true, true, true, true}},
        {"last seen in the future", LocalUnix(2025, 6, 20, 12, 0), LocalUnix(2025, 6, 4, 12, 0),
         {true, true, false, false}},
        {"a last check the calendar cannot hold", std::numeric_limits<std::int64_t>::max(),
         LocalUnix(2025, 6, 4, 12, 0), {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        now = DateTime::FromUnixSeconds(c.checkedAt);
        Activity()->lastSeenUnixEpochTimestamp = c.lastSeen.value_or(0);
        UseEverything();
        PlayerActivityProgressionState::CheckPlayerActivityTimedEvents();
        EXPECT_EQ(WhatWasRenewed(), c.renewed);
        // The stored time moves to the present even when nothing renewed or the old one lay in the
        // future.
        EXPECT_EQ(Activity()->lastSeenUnixEpochTimestamp, c.checkedAt);
        EXPECT_TRUE(PlayerActivityProgressionState::handledFirstCheck);
        EXPECT_TRUE(PlayerActivityProgressionService::ProgressionService().SavePending());
        EXPECT_NE(SavedFile().find("\"lastSeenUnixEpochTimestamp\":" + std::to_string(c.checkedAt)),
                  std::string::npos);
    }
}

// The model takes its opening time from the pinned clock. The last-seen time stays 0, because
// opening the app is not yet a check.
TEST_F(PlayerActivityTest, ANewModelRecordsWhenTheAppWasFirstOpened) {
    EXPECT_EQ(Activity()->firstOpenedTimestamp, now.ToUnixSeconds());
    EXPECT_EQ(Activity()->lastSeenUnixEpochTimestamp, 0);
    const std::string file = SavedFile();
    EXPECT_NE(file.find("\"firstOpenedTimestamp\":" + std::to_string(now.ToUnixSeconds())), std::string::npos) << file;
}

TEST_F(PlayerActivityTest, TheMinuteStepChecksOnlyOnceTheFirstCheckHasRun) {
    // Noon of the day before, so a check would renew the day; that nothing renews below shows the
    // step held back.
    Activity()->lastSeenUnixEpochTimestamp = LocalUnix(2025, 6, 3, 12, 0);
    // Flushes earlier changes, so that SavePending below tells what the minute step did.
    PlayerActivityProgressionService::ProgressionService().ForceSave();
    UseEverything();
    PlayerActivityProgressionState::OnMinuteElapsed();
    EXPECT_EQ(WhatWasRenewed(), Renewed{}) << "no check before the first";
    EXPECT_EQ(Activity()->lastSeenUnixEpochTimestamp, LocalUnix(2025, 6, 3, 12, 0));
    EXPECT_FALSE(PlayerActivityProgressionService::ProgressionService().SavePending());

    auto* check = engine::SceneObject::Create("Activity")->AddComponent<PlayerActivityCheckCtrl>();
    check->TriggerCheck();
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(WhatWasRenewed(), (Renewed{true, false, false, false}));

    // The app stays open across midnight: within a minute the new day renews.
    SetNowLocal(2025, 6, 4, 23, 59);
    // The first check cleared the day's counters, so they are marked again; otherwise the 23:59
    // step would seem to renew the day.
    UseEverything();
    PlayerActivityProgressionState::OnMinuteElapsed();
    EXPECT_EQ(WhatWasRenewed(), Renewed{});
    // One minute later it is Thursday 5 June: the day turns, but week, month and year stay.
    SetNowLocal(2025, 6, 5, 0, 0);
    PlayerActivityProgressionState::OnMinuteElapsed();
    EXPECT_EQ(WhatWasRenewed(), (Renewed{true, false, false, false}));
    EXPECT_EQ(Activity()->lastSeenUnixEpochTimestamp, LocalUnix(2025, 6, 5, 0, 0));
}

TEST_F(PlayerActivityTest, ADayRenewsThePowerupsThenTheLivesThenTheChapterThenTheDaysRecords) {
    // The list is compared as function pointers in order, so adding, dropping or moving a restore
    // fails here even if the counters end up the same.
    const std::array<RestoreAbilitiesCmd::Restore, 4> expected{
        &RestorePowerupsAbilitiesCmd::Daily, &RestorePlayerLivesAbilitiesCmd::Daily, &RestoreChapterAbilitiesCmd::Daily,
        &RestorePeriodicallyTrackedStatsCmd::Daily};
    EXPECT_EQ(RestoreAbilitiesCmd::DailyRestores(), expected);
    UseEverything();
    RestoreAbilitiesCmd::Daily();
    EXPECT_EQ(WhatWasRenewed(), (Renewed{true, false, false, false}));
    EXPECT_TRUE(PowerupsProgressionService::ProgressionService().SavePending());
    EXPECT_TRUE(PlayerLivesProgressionService::ProgressionService().SavePending());
    EXPECT_TRUE(PlayerStatsProgressionService::ProgressionService().SavePending());
}

TEST_F(PlayerActivityTest, AForcedPeriodRenewsItsOwnRecordsWhateverTheCalendarSays) {
    using Force = void (*)();
    const std::vector<std::pair<Force, Renewed>> cases{
        {&NewPlayerActivityTimePeriodCmd::Day, {true, false, false, false}},
        {&NewPlayerActivityTimePeriodCmd::Week, {false, true, false, false}},
        {&NewPlayerActivityTimePeriodCmd::Month, {false, false, true, false}},
        {&NewPlayerActivityTimePeriodCmd::Year, {false, false, false, true}},
    };
    for (const auto& [force, renewed] : cases) {
        // Marked again each round, because the forced period before left its own record at zero.
        UseEverything();
        force();
        EXPECT_EQ(WhatWasRenewed(), renewed);
    }
    EXPECT_EQ(Activity()->lastSeenUnixEpochTimestamp, 0) << "a forced period is no check";
}

}  // namespace
}  // namespace lexiburst
