/*
 * Checks who may join the player's league, in which order bots are drawn, and what a bot brings
 * with it. Creating a league replaces the old members and resets stars and outcomes, while the
 * daily rebuild keeps the members and only fills empty places. Both work on the league already
 * held in the world and do nothing when there is none. The draws pick a position in a list sorted
 * by bot score, so the expected members follow from the scores and the fallback sample.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "leaderboards_shop/leaderboards/create_league_cmd.h"
#include "leaderboards_shop/leaderboards/league_bot_draw.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class LeagueCreateTest : public test::EngineTest {
protected:
    // Keeps the set's own order, which the draw test relies on to see who joined first. A league
    // must exist, since the pointer is not checked.
    std::vector<std::string> Members() const {
        const auto& set = world.data.league->botsInLeague;
        return {set.begin(), set.end()};
    }

    test::LeaderboardsWorld world;
};

TEST_F(LeagueCreateTest, EligibilityFollowsTheTierIgnoringCaseAndTheLastOutcome) {
    struct Case {
        const char* botTier;  // empty: never in a league
        LeagueOutcome botOutcome;
        LeagueOutcome playerOutcome;
        bool eligible;
    };
    // A bot without a league fits any tier. Otherwise the tier must match whatever the case, and
    // the bot's outcome must equal the player's, unless the player's is None, which accepts any.
    const Case cases[] = {
        {"", LeagueOutcome::None, LeagueOutcome::Promotion, true},
        {"league_silver", LeagueOutcome::Stay, LeagueOutcome::None, true},
        {"LEAGUE_SILVER", LeagueOutcome::Promotion, LeagueOutcome::Promotion, true},
        {"league_silver", LeagueOutcome::Stay, LeagueOutcome::Promotion, false},
        {"league_gold", LeagueOutcome::Stay, LeagueOutcome::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.botTier << " " << static_cast<int>(c.botOutcome));
        auto bot = test::MakeBot("b", 1.0f, c.botTier);
        // A bot made with an empty tier has no league object to hold an outcome.
        if (bot->league) bot->league->pendingLeagueOutcome = c.botOutcome;
        EXPECT_EQ(LeagueBotDraw::IsBotEligibleForLeagueTier(*bot, "league_silver", c.playerOutcome), c.eligible);
    }
}

TEST_F(LeagueCreateTest, FewerEligibleBotsThanPlacesAllJoinAndOnlyThoseMayJoin) {
    struct Case {
        const char* name;
        bool useLocalOnly;
        std::vector<std::string> members;
    };
    const Case cases[] = {
        {"any bot", false, {"far", "near", "old"}},
        {"local only", true, {"near", "old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.data.bots.clear();
        world.config.leaguesConfig.useLocalOnly = c.useLocalOnly;
        // This bot is eligible in all but locality, so it is the one that separates the two cases.
        world.Add(test::MakeBot("far", 2.0f)).isLocal = false;
        world.Add(test::MakeBot("near", 1.0f));
        // Last league's stars and outcome do not follow a bot into a new league.
        auto& old = world.Add(test::MakeBot("old", 3.0f, "LEAGUE_BRONZE", 44));
        old.league->pendingLeagueOutcome = LeagueOutcome::Stay;
        world.Add(test::MakeBot("other tier", 1.5f, "league_gold"));
        world.Add(test::MakeBot("maxed", 1.5f)).maxed = true;
        world.Add(test::MakeBot("churned", 1.5f)).churned = true;
        // The old member and the 70 stars are there to be lost: "stale" names no bot in the world,
        // and the checks below expect a fresh list and zero stars.
        world.PlayerLeague("league_bronze", {"stale"}).starsEarned = 70;

        CreateLeagueCmd::Execute(world.Context(), world.now, LeagueOutcome::None);

        auto members = Members();
        // Members come out in the order they were drawn, so they are sorted before being compared.
        std::sort(members.begin(), members.end());
        EXPECT_EQ(members, c.members);
        for (const auto& guid : members) {
            const auto& league = world.Bot(guid).league;
            ASSERT_TRUE(league) << guid;
            EXPECT_EQ(league->leagueID, "league_bronze");
            EXPECT_EQ(league->leagueStars, 0);
            EXPECT_EQ(league->pendingLeagueOutcome, LeagueOutcome::None);
        }
        const auto& league = *world.data.league;
        // The league starts at midnight of the current day, not at the moment of the call.
        EXPECT_EQ(league.leagueStartTimeStamp.DateTime(), world.now.Date());
        EXPECT_EQ(league.starsEarned, 0);
        EXPECT_EQ(league.pendingLeagueCompletionOutcome, LeagueOutcome::None);
        EXPECT_EQ(world.Bot("other tier").league->leagueID, "league_gold");
    }
    // The world outlives the loop, so the counter holds one start for each of the two cases.
    EXPECT_EQ(world.data.leaguesStarted, 2);
}

TEST_F(LeagueCreateTest, DrawsLandWhereTheTiersRatioFallsInTheScoreOrder) {
    // Fallback draws sample the ratio at 0.5: index floor(0.5 x size - 1).
    for (const auto& [guid, score] : std::vector<std::pair<std::string, float>>{
             {"d", 4.0f}, {"b", 2.0f}, {"a", 1.0f}, {"c", 3.0f}})
        world.Add(test::MakeBot(guid, score));
    world.config.leaguesConfig.botAmount = 2;
    world.PlayerLeague("league_bronze");

    // Ascending a b c d: index 1 takes b; then a c d: index 0 takes a.
    CreateLeagueCmd::Execute(world.Context(), world.now, LeagueOutcome::None);
    // With four bots the index is floor(0.5 × 4 - 1) = 1, and with three it is floor(0.5) = 0. The
    // list shows joining order, not score order.
    EXPECT_EQ(Members(), (std::vector<std::string>{"b", "a"}));

    // A top-up takes the strongest side first: d c (outside the league),
    // index 0 takes d.
    world.config.leaguesConfig.botAmount = 3;
    RebuildLeagueForNewDayCmd::Execute(world.Context());
    EXPECT_EQ(Members(), (std::vector<std::string>{"b", "a", "d"}));

    // Nonzero stars reveal whether a rebuild wrongly resets bots that are already members.
    world.Bot("b").league->leagueStars = 9;
    RebuildLeagueForNewDayCmd::Execute(world.Context());
    EXPECT_EQ(Members(), (std::vector<std::string>{"b", "a", "d"})) << "a full league takes no one";
    EXPECT_EQ(world.Bot("b").league->leagueStars, 9);
}

TEST_F(LeagueCreateTest, ABotJoiningDuringTheDayBringsTheSessionsItHasPlayed) {
    struct Case {
        bool activeThisDay;
        int stars;
    };
    for (const Case c : {Case{true, 7}, Case{false, 0}}) {
        SCOPED_TRACE(c.activeThisDay);
        world.data.bots.clear();
        auto& bot = world.Add(test::MakeBot("b"));
        bot.activity = std::make_shared<LeaderboardBotActivityDataModel>();
        bot.activity->activeThisDay = c.activeThisDay;
        // Each entry is an hour followed by attempts, wins and stars. At 15:00 only sessions from
        // earlier hours count, so the bot brings 2 + 5 = 7 stars; the session at hour 15 itself is
        // left out.
        bot.activity->sessionPlans = {{3, {4, 1, 2}}, {9, {4, 2, 5}}, {15, {3, 1, 4}}, {17, {5, 3, 11}}};
        world.PlayerLeague("league_bronze");

        CreateLeagueCmd::Execute(world.Context(), world.now, LeagueOutcome::None);  // 15:00

        ASSERT_TRUE(bot.league);
        EXPECT_EQ(bot.league->leagueStars, c.stars);
    }
}

// Both commands must leave the bot without a league and the start counter at zero, so a call made
// too early has no effect on later ones.
TEST_F(LeagueCreateTest, WithoutAPlayerLeagueNothingIsCreated) {
    world.Add(test::MakeBot("b"));
    CreateLeagueCmd::Execute(world.Context(), world.now, LeagueOutcome::None);
    RebuildLeagueForNewDayCmd::Execute(world.Context());
    EXPECT_FALSE(world.data.league);
    EXPECT_FALSE(world.Bot("b").league);
    EXPECT_EQ(world.data.leaguesStarted, 0);
}

}  // namespace
}  // namespace lexiburst
