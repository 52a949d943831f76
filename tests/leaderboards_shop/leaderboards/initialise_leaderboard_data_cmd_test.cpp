/*
 * Drives the leaderboards through their live config state: a test sets the clock and saved data,
 * switches a config on or off, waits for the simulation to go idle and looks at what was created,
 * logged, saved or opened. It covers the first set of bots and their stars, repeated and missing
 * configs, the unlock at a given level, and leaving the tab when the feature is switched off. The
 * clock and the data have to be in place before the config is set, because setting it starts the
 * work.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "foundation/flow/flow_state.h"
#include "leaderboards_shop/leaderboards/is_leaderboards_unlocked_qry.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_main_menu_config_updated_ctrl.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/try_unlock_leaderboards_cmd.h"
#include "meta/main_menu/main_menu_content_ctrl.h"
#include "meta/main_menu/main_menu_events.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/leaderboards_shop/leaderboards/live_leaderboards_fixture.h"

namespace lexiburst {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

DateTime Local(int year, int month, int day, int hour) { return DateTime(year, month, day, hour, 0, 0, 0, DateTimeKind::Local); }

class LeaderboardSetUpTest : public test::LiveLeaderboardsTest {};

// The stars of the month's days gone by: none on the 1st, at most the
// bot's full days' worth of the 14 before the 15th.
TEST_F(LeaderboardSetUpTest, TheFirstBotsHaveStarsForTheDaysOfTheMonthGoneBy) {
    struct Case {
        int day;
        int daysGone;
    };
    for (const Case& c : {Case{1, 0}, Case{15, 14}}) {
        SetNow(Local(2026, 3, c.day, 9));
        // Clears what the previous case created, so that the config sets the bots up again for the
        // new date.
        Data() = LeaderboardProgressionDataModel{};
        SwitchOn(DriverConfig());
        ASSERT_EQ(Data().bots.size(), 10u);
        int starred = 0;
        for (const auto& [guid, bot] : Data().bots) {
            const auto& a = bot->attributes;
            // The bound rounds down at each step. For example, 1.5 attempts a day over 14 days are
            // 21 attempts; a win rate of 0.5 gives 10 wins, and 2 stars a win give at most 20. On
            // the 1st there are no days gone, so the bound is 0.
            const double attempts = std::floor(static_cast<double>(a.attemptsPerDay) * c.daysGone);
            const int most = static_cast<int>(std::floor(std::floor(attempts * a.winRate) * a.starsPerWin));
            const int stars = bot->monthlyLeaderboard.leaderboardStars;
            EXPECT_GE(stars, 0);
            EXPECT_LE(stars, most) << c.day;
            if (stars > 0) ++starred;
        }
        EXPECT_EQ(starred > 0, c.daysGone > 0) << c.day;
        // The month is stamped with midnight on its first day, while the last update keeps the
        // actual time of the set-up.
        EXPECT_EQ(Data().monthlyLeaderboardTimestamp.DateTime(), Local(2026, 3, 1, 0));
        EXPECT_EQ(Data().lastLeaderboardUpdateTimestamp.DateTime(), Local(2026, 3, c.day, 9));
        EXPECT_TRUE(Data().initialised);
    }
}

TEST_F(LeaderboardSetUpTest, TheSameConfigTwiceCreatesTheBotsOnce) {
    const auto config = DriverConfig();
    SwitchOn(config);
    // Guids are kept in the order of the map, so the comparison also notices bots that were
    // replaced or reordered, not just a changed count.
    std::vector<std::string> first;
    for (const auto& [guid, bot] : Data().bots) first.push_back(guid);
    SwitchOn(config);
    std::vector<std::string> second;
    for (const auto& [guid, bot] : Data().bots) second.push_back(guid);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(LinesHolding("[Leaderboard] Creating leaderboard data."), 1u);
    EXPECT_EQ(LinesHolding("[Leaderboard] End Simulation: time taken = "), 2u) << "each config catches the bots up";
    EXPECT_TRUE(SavedFile().find("\"initialised\":true") != std::string::npos);
}

TEST_F(LeaderboardSetUpTest, ADisabledOrMissingConfigCreatesNothing) {
    // A null config and one that is present but disabled must behave alike.
    for (const bool present : {false, true}) {
        auto config = present ? DriverConfig() : nullptr;
        if (config) config->enabled = false;
        LeaderboardsConfigState::SetConfig(config);
        ASSERT_TRUE(WaitIdle());
        EXPECT_FALSE(Data().initialised);
        EXPECT_TRUE(Data().bots.empty());
        EXPECT_FALSE(LeaderboardsSimulationState::Simulating);
    }
}

// The level after the player's progress reaching the unlock level opens the
// leaderboards, with one league started and one start event.
TEST_F(LeaderboardSetUpTest, TheLevelBeforeTheUnlockLevelOpensLeaguesOnce) {
    auto analytics = std::make_shared<test::RecordingHostAnalytics>();
    auto* builder = test::CreateHostBuilder([&](HostComposerTable& table) {
        table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
    });
    // The host is brought up before the config is switched on, so that the analytics recorder is
    // in place when the league starts.
    ASSERT_TRUE(test::BringUp(*builder));
    SwitchOn(DriverConfig());
    // Drops the events of the start-up, so the count below covers only what unlocking sends.
    analytics->events.clear();
    // A reference into the live progress, so each assignment in the loop changes what the unlock
    // command sees.
    auto& progress = ChapterProgressionService::ProgressionData()->totalLevelProgress;
    struct Case {
        int levelsDone;
        bool unlocked;
    };
    // With 8 levels done the next is 9 and the boards stay closed; with 9 done the next is 10 and
    // they open. The third case runs the command again on open boards, which must not start a
    // second league.
    for (const Case& c : {Case{8, false}, Case{9, true}, Case{10, true}}) {
        progress = c.levelsDone;
        TryUnlockLeaderboardsCmd::Execute();
        EXPECT_EQ(IsLeaderboardsUnlockedQry::Execute(), c.unlocked) << c.levelsDone;
    }
    // Opening the boards does not mark the unlock as seen by the player.
    EXPECT_FALSE(Data().seenUnlock);
    ASSERT_TRUE(Data().league);
    EXPECT_EQ(Data().league->leagueTierID, "league_bronze");
    EXPECT_EQ(Data().leaguesStarted, 1);
    EXPECT_EQ(Data().league->botsInLeague.size(), 10u);
    int starts = 0;
    for (const auto& event : analytics->events) starts += event->Name == "Event_Start";
    EXPECT_EQ(starts, 1);
    // The change is waiting to be saved at this point, not yet written.
    EXPECT_TRUE(LeaderboardsProgressionService::ProgressionService().SavePending());

    auto off = DriverConfig();
    off->enabled = false;
    LeaderboardsConfigState::SetConfig(off);
    EXPECT_FALSE(IsLeaderboardsUnlockedQry::Execute()) << "switched off, they are closed";
}

// Switching leaderboards off while their tab shows goes back to the path,
// unless a flow step owns the screen.
TEST_F(LeaderboardSetUpTest, SwitchingOffWhileTheTabShowsLeavesIt) {
    SwitchOn(DriverConfig());
    int opened = 0;
    MainMenuEvents::OpenChapters.Add([&] { ++opened; });
    struct Case {
        bool tabShowing;
        std::string flow;
        bool present;
        bool enabled;
        int opened;
    };
    // Only the first case leaves the tab. The others each change one thing: a flow is active, the
    // tab is not showing, the config is still enabled, or there is no config at all.
    for (const Case& c : {Case{true, "", true, false, 1}, Case{true, "LeaderboardSurface", true, false, 0},
                          Case{false, "", true, false, 0}, Case{true, "", true, true, 0},
                          Case{true, "", false, false, 0}}) {
        auto* object = engine::SceneObject::Create("Menu");
        auto* menu = object->AddComponent<MainMenuContentCtrl>();
        // The controller gets its menu before the config changes, since it reacts to that change.
        object->AddComponent<LeaderboardsMainMenuConfigUpdatedCtrl>()->content = menu;
        if (c.tabShowing) menu->OnLeaderboardsButtonPressed();
        FlowState::ActiveFlow = c.flow;
        // Reset after the menu is built and the tab pressed, so only openings caused by the config
        // are counted.
        opened = 0;
        auto config = c.present ? DriverConfig() : nullptr;
        if (config) config->enabled = c.enabled;
        LeaderboardsConfigState::SetConfig(config);
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(opened, c.opened) << c.tabShowing << " '" << c.flow << "' " << c.present << c.enabled;
        // The active flow is shared state and would leak into the next case. The frame step after
        // the destroy lets this case's controller go before the next config is set, where it could
        // otherwise count a second opening.
        FlowState::ActiveFlow.clear();
        engine::Destroy(object);
        StepFrame();
    }
}

}  // namespace
}  // namespace lexiburst
