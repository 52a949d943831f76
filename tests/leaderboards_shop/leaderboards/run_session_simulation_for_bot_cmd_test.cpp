/*
 * Applies one hand-made session to one bot at a time and checks what it does to the bot's stats,
 * its league record and the player's league. The three numbers passed to the command are attempts,
 * wins and stars. Cases in a test share one world, so each clears the bots and builds its own
 * before running the command.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "leaderboards_shop/leaderboards/run_session_simulation_for_bot_cmd.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class BotDaySessionPlayTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The world's tier ids start out as "league_gold" and the like; this makes them "Gold", so
        // that "gold" in a save differs from the config by case alone.
        test::EngineTest::SetUp();
        // Ids spelt as the names, so that a saved id in other case shows.
        for (auto& tier : world.config.leaguesConfig.tiers) tier.leagueID = tier.name;
    }

    test::LeaderboardsWorld world;
};

TEST_F(BotDaySessionPlayTest, StarsCountInTheLeagueOnlyInThePlayersTier) {
    struct Case {
        const char* botTier;
        const char* playerTier;
        bool applyLeagueStars;
        int leagueStars;
    };
    // The session brings 7 stars to a bot holding 10. It ends on 17 if the tiers match in any case
    // and the flag is on, and stays on 10 otherwise.
    const Case cases[] = {
        {"Gold", "gold", true, 17},
        {"gold", "Gold", true, 17},
        {"Silver", "Gold", true, 10},
        {"Gold", "Gold", false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.botTier << " / " << c.playerTier << " / " << c.applyLeagueStars);
        world.data.bots.clear();
        auto& bot = world.Add(test::MakeBot("b", 1.0f, c.botTier, 10));
        bot.stats.totalAttempts = 100;
        bot.stats.totalWins = 40;
        bot.stats.allTimeStars = 90;
        bot.monthlyLeaderboard.leaderboardStars = 20;
        world.PlayerLeague(c.playerTier, {"b"});

        RunSessionSimulationForBotCmd::Execute(world.Context(), bot, {5, 3, 7}, c.applyLeagueStars);

        EXPECT_EQ(bot.stats.totalAttempts, 105);
        EXPECT_EQ(bot.stats.totalWins, 43);
        EXPECT_EQ(bot.stats.allTimeStars, 97);
        // The monthly board takes the 7 stars in every case, whatever the tier or the flag.
        EXPECT_EQ(bot.monthlyLeaderboard.leaderboardStars, 27);
        // Each win is a level: 10 and 3 wins give 13.
        EXPECT_EQ(bot.stats.level, 13);
        EXPECT_EQ(bot.stats.uniqueWords, 210) << "2 a attempt from the table";
        // Stops the test here if the record is gone, as the next line reads through it.
        ASSERT_TRUE(bot.league);
        EXPECT_EQ(bot.league->leagueStars, c.leagueStars);
        EXPECT_TRUE(world.data.league->botsInLeague.Contains("b"));
    }
}

TEST_F(BotDaySessionPlayTest, EnoughLeagueStarsMoveABotUpAndOutOfTheLeagueBelowTheTopTier) {
    struct Case {
        const char* tier;
        int starsBefore;
        const char* tierAfter;
        int starsAfter;
        bool stillInLeague;
    };
    // A tier promotes at 100 stars and the session brings 5. So 95 just gets there and 94 stops at
    // 99. From 99 the total would be 104, yet the bot starts Silver at 0: the surplus is not
    // carried over.
    const Case cases[] = {
        {"Bronze", 95, "Silver", 0, false},
        {"bronze", 99, "Silver", 0, false},
        {"Bronze", 94, "Bronze", 99, true},
        {"Gold", 95, "Gold", 100, true},  // nowhere further up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tier << " " << c.starsBefore);
        world.data.bots.clear();
        auto& bot = world.Add(test::MakeBot("b", 1.0f, c.tier, c.starsBefore));
        // Set to something other than None, so that the check below can tell the promotion cleared
        // it.
        bot.league->pendingLeagueOutcome = LeagueOutcome::Stay;
        // No bot is added for "a"; its guid is there to show that a promotion takes out only the
        // promoted bot.
        world.PlayerLeague(c.tier, {"a", "b"});

        RunSessionSimulationForBotCmd::Execute(world.Context(), bot, {5, 3, 5}, true);

        EXPECT_EQ(bot.league->leagueID, c.tierAfter);
        EXPECT_EQ(bot.league->leagueStars, c.starsAfter);
        EXPECT_EQ(world.data.league->botsInLeague.Contains("b"), c.stillInLeague);
        EXPECT_TRUE(world.data.league->botsInLeague.Contains("a"));
        if (!c.stillInLeague) {
            EXPECT_EQ(bot.league->pendingLeagueOutcome, LeagueOutcome::None);
        }
    }
}

TEST_F(BotDaySessionPlayTest, ABotWhosePlayerHasNoLeagueLosesItsLeagueRecord) {
    // PlayerLeague is not called, so the save holds no player league.
    auto& bot = world.Add(test::MakeBot("b", 1.0f, "Gold", 10));
    RunSessionSimulationForBotCmd::Execute(world.Context(), bot, {5, 3, 7}, false);
    EXPECT_TRUE(bot.league) << "kept when league stars are not applied";
    RunSessionSimulationForBotCmd::Execute(world.Context(), bot, {5, 3, 7}, true);
    EXPECT_FALSE(bot.league);
    // Both runs add their 7 stars to the monthly board, including the one that drops the league
    // record.
    EXPECT_EQ(bot.monthlyLeaderboard.leaderboardStars, 14);
}

TEST_F(BotDaySessionPlayTest, ABotIsMaxedOnlyAboveTheTopLevelAndThenPlaysNoMore) {
    struct Case {
        int wins;
        int level;
        bool maxed;
    };
    // Levels run from 1 to 300. From 299, one win reaches 300, which is still playable, and two
    // reach 301, which is not. The maxed case has to stay last, because the checks after the loop
    // go on with its bot.
    for (const Case c : {Case{1, 300, false}, Case{2, 301, true}}) {
        SCOPED_TRACE(c.wins);
        world.data.bots.clear();
        auto& bot = world.Add(test::MakeBot("b"));
        bot.stats.level = 299;
        RunSessionSimulationForBotCmd::Execute(world.Context(), bot, {4, c.wins, 3}, true);
        EXPECT_EQ(bot.stats.level, c.level);
        EXPECT_EQ(bot.maxed, c.maxed);
    }
    auto& maxed = world.Bot("b");
    const int stars = maxed.stats.allTimeStars;
    // Two more wins would make level 303 if the command still played a maxed bot; stars and level
    // must stay as they were.
    RunSessionSimulationForBotCmd::Execute(world.Context(), maxed, {4, 2, 3}, true);
    EXPECT_EQ(maxed.stats.allTimeStars, stars);
    EXPECT_EQ(maxed.stats.level, 301);
}

}  // namespace
}  // namespace lexiburst
