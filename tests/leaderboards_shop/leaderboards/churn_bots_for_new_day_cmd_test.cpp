/*
 * Runs the day-change commands on bots held in one in-memory world and checks what is left of the
 * bots, their plans and the player's league. Churning comes first and only removes and adds bots;
 * a separate league rebuild then fills the empty place. The later tests drive a single bot through
 * a bulk day, which leaves its counters alone, and a detailed day, which spends a stored plan. The
 * guid counter is shared state, so a test that expects fixed names must restart it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "leaderboards_shop/leaderboards/churn_bots_for_new_day_cmd.h"
#include "leaderboards_shop/leaderboards/create_league_cmd.h"
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/run_day_simulation_for_bot_cmd.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class BotDayChurnTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The counter goes up before it is read, so the first bot created after a reset is
        // "new-1".
        CreateLeaderboardBotQry::SetGuidSource([this] { return "new-" + std::to_string(++guids); });
    }

    std::vector<std::string> Guids() const {
        std::vector<std::string> guids;
        for (const auto& [guid, bot] : world.data.bots) guids.push_back(guid);
        return guids;
    }
    static std::vector<std::string> Members(const LeagueProgressionDataModel& league) {
        return {league.botsInLeague.begin(), league.botsInLeague.end()};
    }

    test::LeaderboardsWorld world;
    int guids = 0;
};

TEST_F(BotDayChurnTest, ABotWhoseDaysAreUpIsReplacedTheSameDayAndLeavesTheLeague) {
    struct Case {
        double daysSinceStart;
        bool churned;
    };
    // The limit is inclusive: with five days until churn, 4.9 elapsed days keep the bot, while
    // exactly 5.0 replace it.
    for (const Case c : {Case{4.9, false}, Case{5.0, true}, Case{7.5, true}}) {
        SCOPED_TRACE(c.daysSinceStart);
        world.data.bots.clear();
        guids = 0;
        const engine::DateTime day = world.now.Date();
        for (const char* guid : {"a", "b", "c"}) {
            auto& bot = world.Add(test::MakeBot(guid, 1.0f, "league_bronze"));
            bot.churnStartDayTimestamp.SetDateTime(day.AddDays(-1));
        }
        // This reference is good only while "b" remains in the world. The churned cases remove
        // that entry, so only the branch where the bot stays may read it after the command.
        auto& leaving = world.Bot("b");
        leaving.attributes.daysUntilChurn = 5;
        leaving.churnStartDayTimestamp.SetDateTime(day.AddDays(-c.daysSinceStart));
        leaving.activity = std::make_shared<LeaderboardBotActivityDataModel>();
        world.PlayerLeague("league_bronze", {"a", "b", "c"});

        ChurnBotsForNewDayCmd::Execute(world.Context(), day);

        if (!c.churned) {
            EXPECT_EQ(Guids(), (std::vector<std::string>{"a", "b", "c"}));
            EXPECT_TRUE(leaving.activity);
            continue;
        }
        EXPECT_EQ(Guids(), (std::vector<std::string>{"a", "c", "new-1"})) << "the newcomer comes last";
        EXPECT_TRUE(world.Bot("new-1").IsActive());
        EXPECT_FALSE(world.Bot("new-1").league);
        EXPECT_EQ(Members(*world.data.league), (std::vector<std::string>{"a", "c"})) << "no replacement yet";

        // The next day's top-up fills the place.
        world.config.leaguesConfig.botAmount = 3;
        // Two members against three places leave one to fill. The newcomer has no league yet, so
        // it is the one bot free to join.
        RebuildLeagueForNewDayCmd::Execute(world.Context());
        EXPECT_EQ(Members(*world.data.league), (std::vector<std::string>{"a", "c", "new-1"}));
        EXPECT_EQ(world.Bot("new-1").league->leagueID, "league_bronze");
    }
}

TEST_F(BotDayChurnTest, ABotThatStaysIsRetiredAtTheTopLevel) {
    struct Case {
        int level;
        bool maxed;
    };
    for (const Case c : {Case{299, false}, Case{300, true}, Case{320, true}}) {
        SCOPED_TRACE(c.level);
        world.data.bots.clear();
        auto& bot = world.Add(test::MakeBot("b"));
        // One day passes before the command's day, too few for this bot to churn, so the level
        // alone decides the result.
        bot.churnStartDayTimestamp.SetDateTime(world.now);
        bot.stats.level = c.level;
        bot.activity = std::make_shared<LeaderboardBotActivityDataModel>();

        ChurnBotsForNewDayCmd::Execute(world.Context(), world.now.AddDays(1));

        EXPECT_EQ(bot.maxed, c.maxed);
        EXPECT_FALSE(bot.churned);
        // Retiring drops the plan but keeps the bot in the world, which is why the reference can
        // still be read here.
        EXPECT_EQ(static_cast<bool>(bot.activity), !c.maxed);
    }
}

TEST_F(BotDayChurnTest, ClearingPendingSessionsForgetsEveryPlan) {
    for (const char* guid : {"a", "b"}) {
        world.Add(test::MakeBot(guid)).activity = std::make_shared<LeaderboardBotActivityDataModel>();
    }
    // A maxed bot no longer counts as active, so this proves the clearing does not pass over
    // inactive bots.
    world.Bot("b").maxed = true;
    ClearPendingBotSessionsCmd::Execute(world.Context());
    EXPECT_FALSE(world.Bot("a").activity);
    EXPECT_FALSE(world.Bot("b").activity);
}

using BotDayWholeDayTest = BotDayChurnTest;

TEST_F(BotDayWholeDayTest, ABulkDayChangesOnlyWordStatistics) {
    // A fixed sample replaces a best value only when it is higher: length 7 beats 5 and score 90
    // beats 60, but combo 2 loses to 4.
    auto& dispersion = world.config.botsConfig.sampling.dailyDispersion;
    dispersion.longestWord = test::Fixed(7.0f);
    dispersion.highestCombo = test::Fixed(2.0f);
    dispersion.highestScore = test::Fixed(90.0f);
    auto& bot = world.Add(test::MakeBot("b", 1.0f, "league_bronze", 12));
    // These rates would mean 10 attempts, 5 wins and 10 stars a day, so any play in a bulk day
    // would show in the totals.
    bot.attributes.attemptsPerDay = 10.0f;
    bot.attributes.winRate = 0.5f;
    bot.attributes.starsPerWin = 2.0f;
    bot.stats = {100, 40, 80, 40, 200, 5, "apple", 4, 60};
    bot.monthlyLeaderboard.leaderboardStars = 30;
    world.PlayerLeague("league_bronze", {"b"});

    RunDaySimulationForBotCmd::BulkDay(world.Context(), bot);

    auto expected = LeaderboardBotStatsDataModel{100, 40, 80, 40, 200, 7, "", 4, 90};
    expected.longestWord = "apple";  // no words of seven letters to take
    // Comparing the JSON text checks all serialized statistics at once, including those that must
    // stay as they were.
    EXPECT_EQ(engine::ToJsonText(bot.stats), engine::ToJsonText(expected));
    EXPECT_EQ(bot.monthlyLeaderboard.leaderboardStars, 30);
    EXPECT_EQ(bot.league->leagueStars, 12);
    EXPECT_FALSE(bot.maxed);
}

TEST_F(BotDayWholeDayTest, ADetailedDayPlaysThePlanAsOneSessionThenForgetsIt) {
    auto& bot = world.Add(test::MakeBot("b", 1.0f, "league_bronze", 12));
    bot.stats = {100, 40, 80, 40, 200, 5, "apple", 4, 60};
    world.PlayerLeague("league_bronze", {"b"});
    RunDaySimulationForBotCmd::DetailedDay(world.Context(), bot);
    EXPECT_EQ(bot.stats.totalAttempts, 100) << "no plan, no day";

    bot.activity = std::make_shared<LeaderboardBotActivityDataModel>();
    auto& plan = bot.activity->dailyPlan;
    plan.attempts = 9;
    plan.wins = 4;
    plan.stars = 11;
    // Length 6 and its word replace the old pair, while combo 3 and score 50 stay below the bests
    // of 4 and 60. Nine attempts at two unique words each raise 200 to 218, and the four wins also
    // raise the level from 40 to 44.
    plan.upgrades = {6, "planet", 3, 50};
    RunDaySimulationForBotCmd::DetailedDay(world.Context(), bot);

    EXPECT_EQ(engine::ToJsonText(bot.stats),
              engine::ToJsonText(LeaderboardBotStatsDataModel{109, 44, 91, 44, 218, 6, "planet", 4, 60}));
    // The plan's 11 stars are added to the 12 the bot already had in the league.
    EXPECT_EQ(bot.league->leagueStars, 23);
    EXPECT_FALSE(bot.activity);
}

}  // namespace
}  // namespace lexiburst
