/*
 * Runs the end of a league against a small in-memory world of bots and one player. Each test fills
 * the world's data and config, hands world.Context() to a command, and reads the outcome back from
 * the same data, because the commands write their marks into the records. The tests cover ranking
 * and ties, the promotion and demotion zones, the check that a league's days are over, the step to
 * a neighbouring tier, and the promotion that comes from stars alone. The last test chains the
 * commands day by day over 200 seeds and checks that ranks and membership still agree.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/invariant_text.h"
#include "foundation/random/tracked_random.h"
#include "leaderboards_shop/leaderboards/churn_bots_for_new_day_cmd.h"
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/create_league_cmd.h"
#include "leaderboards_shop/leaderboards/finish_league_cmd.h"
#include "leaderboards_shop/leaderboards/get_next_league_qry.h"
#include "leaderboards_shop/leaderboards/is_league_finished_qry.h"
#include "leaderboards_shop/leaderboards/run_session_simulation_for_bot_cmd.h"
#include "leaderboards_shop/leaderboards/schedule_leaderboards_day_simulation_cmd.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The world is a member, and gtest builds a new fixture for each test, so a config change such as
// switching leagues off does not reach the next test. Within one test the world carries on, which
// matters to the tests that loop over cases.
class LeagueFinishTest : public test::EngineTest {
protected:
    // A league of bots with the given stars, in the player's tier.
    LeagueProgressionDataModel& League(const std::string& tier, const std::vector<int>& stars, int playerStars) {
        // Old bots are cleared so that a test can call this again in a loop. Guids count from 1
        // while stars count from 0, so stars[0] belongs to bot-1.
        world.data.bots.clear();
        std::vector<std::string> guids;
        for (std::size_t i = 0; i < stars.size(); ++i) {
            guids.push_back("bot-" + std::to_string(i + 1));
            world.Add(test::MakeBot(guids.back(), 1.0f, tier, stars[i]));
        }
        auto& league = world.PlayerLeague(tier, guids);
        league.starsEarned = playerStars;
        return league;
    }
    // Reads through the bot's league record, so the bot must still have one.
    LeagueOutcome OutcomeOf(const std::string& guid) { return world.Bot(guid).league->pendingLeagueOutcome; }

    test::LeaderboardsWorld world;
};

TEST_F(LeagueFinishTest, APlayerTiedWithABotRanksAboveIt) {
    // The player's 50 stars equal those of bot-2 and bot-3. The player takes place 1, the two bots
    // follow in league order on 2 and 3, and bot-1 with 40 comes last on 4.
    League("league_silver", {40, 50, 50}, 50);
    const auto ranking = FinishLeagueCmd::Execute(world.Context());
    EXPECT_EQ(ranking.playerPosition, 1);
    // ranking.bots leaves the player out, but the ranks in it count the player's place. That is
    // why the first bot here has rank 2.
    std::vector<std::pair<std::string, int>> ranks;
    for (const auto& entry : ranking.bots) ranks.emplace_back(entry.bot->guid, entry.rank);
    EXPECT_EQ(ranks, (std::vector<std::pair<std::string, int>>{{"bot-2", 2}, {"bot-3", 3}, {"bot-1", 4}}))
        << "bots of equal stars keep their league order";
}

TEST_F(LeagueFinishTest, TheTopFiveArePromotedAndTheLastSixDemotedAmongThirtyOneWithThePlayer) {
    // Bots with 100, 98, ..., 42 stars; the player slots in at each place.
    std::vector<int> stars;
    // Steps of two leave one free number between neighbours, so the player can be placed between
    // two bots without a tie.
    for (int i = 0; i < 30; ++i) stars.push_back(100 - 2 * i);
    for (int position = 1; position <= 31; ++position) {
        SCOPED_TRACE(position);
        // One star less than the bot just above. Position 2 gives stars[0] - 1 = 99, between 100
        // and 98, and position 31 gives stars[29] - 1 = 41, below the last bot's 42.
        const int playerStars = position == 1 ? 101 : stars[static_cast<std::size_t>(position - 2)] - 1;
        auto& league = League("league_silver", stars, playerStars);

        const auto ranking = FinishLeagueCmd::Execute(world.Context());

        EXPECT_EQ(ranking.playerPosition, position);
        // The demotion zone starts after place 25 of the configured 30. The player makes the field
        // 31 strong, so places 26 to 31 are six, one more than the five that go up.
        const LeagueOutcome expected = position <= 5    ? LeagueOutcome::Promotion
                                       : position >= 26 ? LeagueOutcome::Demotion
                                                        : LeagueOutcome::Stay;
        EXPECT_EQ(league.pendingLeagueCompletionOutcome, expected);
        const char* tier = expected == LeagueOutcome::Promotion  ? "league_gold"
                           : expected == LeagueOutcome::Demotion ? "league_bronze"
                                                                 : "league_silver";
        // Finishing already moves the player's tier. It does not wait for the next league to be
        // created.
        EXPECT_EQ(league.leagueTierID, tier);
        EXPECT_EQ(league.leagueChangePending, expected != LeagueOutcome::Stay);
        // The old tier is recorded only when the tier changes. After a Stay it is empty, though
        // the completion below is pending for all three outcomes.
        EXPECT_EQ(league.previousLeagueTierID, expected != LeagueOutcome::Stay ? "league_silver" : "");
        EXPECT_TRUE(league.leagueCompletionPending);
        // Bots are judged by the rank that counts the player. With the player on place 5 only the
        // four bots on 1 to 4 go up; with the player on 6 or lower five bots do.
        for (const auto& entry : ranking.bots) {
            const LeagueOutcome botExpected = entry.rank <= 5    ? LeagueOutcome::Promotion
                                              : entry.rank >= 26 ? LeagueOutcome::Demotion
                                                                 : LeagueOutcome::Stay;
            EXPECT_EQ(entry.bot->league->pendingLeagueOutcome, botExpected) << entry.bot->guid;
        }
    }
    // League() replaces the bots but leaves this counter alone, so it adds up over the 31 rounds.
    EXPECT_EQ(world.data.leaguesFinished, 31);
}

TEST_F(LeagueFinishTest, NoOneLeavesTheTopTierUpwardsNorTheBottomTierDownwards) {
    struct Case {
        const char* tier;
        int playerStars;
        LeagueOutcome cancelled;  // what the player and the bots marked so end up as Stay
        LeagueOutcome kept;  // the other end, left as ranked
        int keptCount;
    };
    // The bronze id is in capitals, so the bottom of the tier list has to be recognised whatever
    // the case, and the league must keep the spelling it came with.
    const Case cases[] = {
        // First of 31: bots ranked 2 to 5 were promoted, 26 to 31 demoted.
        {"league_gold", 1000, LeagueOutcome::Promotion, LeagueOutcome::Demotion, 6},
        // Last of 31: bots ranked 1 to 5 were promoted, 26 to 30 demoted.
        {"LEAGUE_BRONZE", 0, LeagueOutcome::Demotion, LeagueOutcome::Promotion, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        std::vector<int> stars;
        for (int i = 0; i < 30; ++i) stars.push_back(100 - 2 * i);
        auto& league = League(c.tier, stars, c.playerStars);
        // Starts from false, so a true after finishing could only have been set by the command.
        league.leagueChangePending = false;

        const auto ranking = FinishLeagueCmd::Execute(world.Context());

        EXPECT_EQ(league.pendingLeagueCompletionOutcome, LeagueOutcome::Stay);
        EXPECT_EQ(league.leagueTierID, c.tier);
        EXPECT_EQ(league.previousLeagueTierID, "");
        EXPECT_FALSE(league.leagueChangePending);
        int kept = 0;
        for (const auto& entry : ranking.bots) {
            // The cancelled outcome must be gone from the bots as well as the player, while the
            // opposite zone is left as ranked.
            EXPECT_NE(entry.bot->league->pendingLeagueOutcome, c.cancelled) << entry.bot->guid;
            // The comparison adds 1 for each bot that carries the kept outcome.
            kept += entry.bot->league->pendingLeagueOutcome == c.kept;
        }
        EXPECT_EQ(kept, c.keptCount);
    }
}

TEST_F(LeagueFinishTest, WithLeaguesSwitchedOffThePlayerKeepsTheirTier) {
    auto& league = League("league_silver", {30, 20, 10}, 50);
    // The player comes first of 4, a place that would earn a promotion with leagues on. The
    // ranking is still worked out; only the move between tiers is held back.
    world.config.leaguesConfig.enabled = false;
    const auto ranking = FinishLeagueCmd::Execute(world.Context());
    EXPECT_EQ(ranking.playerPosition, 1);
    EXPECT_EQ(league.leagueTierID, "league_silver");
    EXPECT_EQ(league.pendingLeagueCompletionOutcome, LeagueOutcome::Stay);
    EXPECT_FALSE(league.leagueChangePending);
    EXPECT_EQ(league.previousLeagueTierID, "");
}

TEST_F(LeagueFinishTest, DemotionCountsFromTheConfiguredSizeEvenInASmallLeague) {
    League("league_silver", {30, 20, 10}, 0);
    // With a promotion zone of 5 all four places would go up. Narrowing it to 1 leaves bot-1 as
    // the only one promoted and lets the places below show whether they are demoted.
    world.config.leaguesConfig.promotion = 1;
    const auto ranking = FinishLeagueCmd::Execute(world.Context());
    EXPECT_EQ(ranking.playerPosition, 4);
    EXPECT_EQ(world.data.league->pendingLeagueCompletionOutcome, LeagueOutcome::Stay)
        << "last of 4, but demotion starts after place 25 of 30";
    EXPECT_EQ(OutcomeOf("bot-1"), LeagueOutcome::Promotion);
    EXPECT_EQ(OutcomeOf("bot-3"), LeagueOutcome::Stay);
}

TEST_F(LeagueFinishTest, BotsNoLongerSavedAreLeftOutAndABotWithoutLeagueIsReported) {
    auto& league = League("league_silver", {30, 20}, 25);
    // This guid is in the league's list but has no bot in the saved data, so the ranking has to
    // pass over it.
    league.botsInLeague.Add("gone");
    league.leagueTierID = "league_silver";
    // Unlike the missing guid, bot-2 is still saved and still listed. It has merely lost its
    // league record.
    world.Bot("bot-2").league.reset();
    world.config.leaguesConfig.promotion = 1;
    world.config.leaguesConfig.demotion = 0;

    const auto ranking = FinishLeagueCmd::Execute(world.Context());

    // bot-1 and bot-2 are ranked and the missing guid is not. bot-1's 30 stars beat the player's
    // 25, and the bot without a league record falls below the player, which puts the player
    // second.
    EXPECT_EQ(ranking.bots.size(), 2u);
    EXPECT_EQ(ranking.playerPosition, 2);
    EXPECT_EQ(OutcomeOf("bot-1"), LeagueOutcome::Promotion);
    // The missing record is logged as an error and finishing carries on. The check takes the text
    // literally, including the capitals in False and True.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "either bot or bot.league is null??? bot is null: False, bot.league is null True"));
}

TEST_F(LeagueFinishTest, ALeagueIsFinishedOnceItsDaysHaveRun) {
    auto& league = world.PlayerLeague("league_bronze");
    const engine::DateTime start = world.now.Date();
    const auto& leagues = world.config.leaguesConfig;
    // Time counts from midnight of the start day. 6.99 days is about a quarter of an hour short of
    // seven and does not count yet; exactly seven does.
    EXPECT_FALSE(IsLeagueFinishedQry::Execute(world.data, leagues, start.AddDays(6.99)));
    EXPECT_TRUE(IsLeagueFinishedQry::Execute(world.data, leagues, start.AddDays(7)));
    // A league still waiting to be created is not finished, even a day past the end.
    league.leagueCreationPending = true;
    EXPECT_FALSE(IsLeagueFinishedQry::Execute(world.data, leagues, start.AddDays(8)));
    league.leagueCreationPending = false;
    // An outcome that is already set means the league was finished before, so it is not reported a
    // second time. Stay counts as set here, just like a move up or down.
    league.pendingLeagueCompletionOutcome = LeagueOutcome::Stay;
    EXPECT_FALSE(IsLeagueFinishedQry::Execute(world.data, leagues, start.AddDays(8)));
    world.data.league.reset();
    EXPECT_FALSE(IsLeagueFinishedQry::Execute(world.data, leagues, start.AddDays(8)));
}

TEST_F(LeagueFinishTest, TheNextTierIsOneStepAwayAndStaysPutAtEitherEnd) {
    struct Case {
        const char* tier;
        LeagueOutcome outcome;
        const char* next;
    };
    // Covers a step each way, both ends of the list, a Stay and a tier the config does not know.
    // An id in another case is still found, and the unknown tier comes back unchanged instead of
    // failing.
    const Case cases[] = {
        {"league_bronze", LeagueOutcome::Promotion, "league_silver"},
        {"League_Silver", LeagueOutcome::Demotion, "league_bronze"},
        {"league_gold", LeagueOutcome::Promotion, "league_gold"},
        {"league_bronze", LeagueOutcome::Demotion, "league_bronze"},
        {"league_silver", LeagueOutcome::Stay, "league_silver"},
        {"league_unknown", LeagueOutcome::Promotion, "league_unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        world.PlayerLeague(c.tier);
        EXPECT_EQ(GetNextLeagueQry::Execute(world.Context(), c.outcome), c.next);
    }
    // With leagues off, or with no league, the answer is an empty id and not the current tier.
    // Leagues are switched on again before the reset so that the last check depends on the missing
    // league alone.
    world.config.leaguesConfig.enabled = false;
    EXPECT_EQ(GetNextLeagueQry::Execute(world.Context(), LeagueOutcome::Stay), "");
    world.config.leaguesConfig.enabled = true;
    world.data.league.reset();
    EXPECT_EQ(GetNextLeagueQry::Execute(world.Context(), LeagueOutcome::Stay), "");
}

using LeagueAutoPromotionTest = LeagueFinishTest;

TEST_F(LeagueAutoPromotionTest, EnoughStarsMoveThePlayerUpAtTheNextDay) {
    struct Case {
        const char* tier;
        int stars;
        bool createLeague;
        bool promoted;
    };
    // The threshold is inclusive: 100 stars are enough in bronze and 99 are not. Gold has no tier
    // above it, so even 500 stars change nothing.
    const Case cases[] = {
        {"league_bronze", 100, true, true},
        {"League_Bronze", 130, false, true},
        {"league_bronze", 99, true, false},
        {"league_gold", 500, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tier << " " << c.stars << " " << c.createLeague);
        // The cases share one world, so bots and the count of started leagues are put back before
        // each one.
        world.data.bots.clear();
        world.data.leaguesStarted = 0;
        world.Add(test::MakeBot("b"));
        auto& league = world.PlayerLeague(c.tier);
        league.starsEarned = c.stars;
        const engine::DateTime day = world.now.AddDays(1);

        EXPECT_EQ(SimulatePlayerLeagueAutoPromotionCmd::Execute(world.Context(), day, c.createLeague), c.promoted);

        // Without a promotion the stars must survive, since the player is still collecting them in
        // the running league.
        if (!c.promoted) {
            EXPECT_EQ(league.leagueTierID, c.tier);
            EXPECT_EQ(league.starsEarned, c.stars);
            EXPECT_FALSE(league.leagueChangePending);
            continue;
        }
        EXPECT_EQ(league.leagueTierID, "league_silver");
        EXPECT_EQ(league.previousLeagueTierID, c.tier);
        EXPECT_TRUE(league.leagueAutoPromotionPending);
        EXPECT_TRUE(league.leagueChangePending);
        // Stars start again at zero in the new tier. Any surplus is lost: 130 stars against a
        // threshold of 100 do not carry 30 over.
        EXPECT_EQ(league.starsEarned, 0);
        // When the caller does not want the league created now, the creation is left pending and
        // no league is counted as started.
        EXPECT_EQ(league.leagueCreationPending, !c.createLeague);
        EXPECT_EQ(world.data.leaguesStarted, c.createLeague ? 1 : 0);
        if (c.createLeague) {
            // The new league starts at midnight of the simulated day passed in, not at the world's
            // own time.
            EXPECT_EQ(league.leagueStartTimeStamp.DateTime(), day.Date());
            EXPECT_TRUE(league.botsInLeague.Contains("b"));
            EXPECT_EQ(world.Bot("b").league->leagueID, "league_silver");
        }
    }
    // The switch wins over the stars: 500 is far above the bronze threshold, yet nothing happens.
    world.config.leaguesConfig.enabled = false;
    world.PlayerLeague("league_bronze").starsEarned = 500;
    EXPECT_FALSE(SimulatePlayerLeagueAutoPromotionCmd::Execute(world.Context(), world.now, true));
}

// --- over many runs ---

class LeaguePropertyTest : public test::EngineTest {};

TEST_F(LeaguePropertyTest, RanksAndMembershipStayConsistentOverManySeeds) {
    // Numbers the bots in the order they are created and, at the end, tells how many were created
    // in all.
    int guids = 0;
    CreateLeaderboardBotQry::SetGuidSource([&] { return "bot-" + std::to_string(++guids); });
    const auto packaged = test::PackagedLeaderboardsConfig();
    int finished = 0, autoPromoted = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // Each seed gets its own world and generator, so the seed named in the trace identifies
        // the run of random draws that failed.
        test::LeaderboardsWorld world;
        TrackedRandom random(seed);
        world.random = &random;
        world.config.botsConfig = packaged->botsConfig;
        world.config.botsConfig.sampling.botInitialisationConfig.churnCohortDay = {2.0f, 8.0f, 1.0f, 1.0f};
        // Small, short leagues let several endings fit into twelve days. With three days each, a
        // league can end on days 3, 6, 9 and 12 if no early promotion restarts it.
        world.config.leaguesConfig.botAmount = 8;
        world.config.leaguesConfig.promotion = 2;
        world.config.leaguesConfig.demotion = 2;
        world.config.leaguesConfig.daysPerLeague = 3;
        // The player gains a draw between 0 and 30 a day, so 60 is reached in some three-day
        // leagues and missed in others. That exercises both the early promotion and the normal
        // finish.
        for (auto& tier : world.config.leaguesConfig.tiers) tier.autoPromotionStars = 60;
        world.now = engine::DateTime(2026, 3, 1, 0, 0, 0, 0, engine::DateTimeKind::Local);
        for (int i = 0; i < 24; ++i) world.Add(CreateLeaderboardBotQry::Execute(world.config.botsConfig, random, world.now));
        InitialiseLeaguesCmd::Execute(world.Context());
        ASSERT_TRUE(world.data.league);
        // This reference is used for all twelve days, so the test relies on the commands updating
        // this record and not putting another in its place.
        auto& league = *world.data.league;

        // The order within a day matters: early promotion, churn, rebuilding, finishing and
        // creating the next league, then planning and playing the sessions. world.now stays on the
        // first day; the simulated day is passed along separately.
        for (int d = 1; d <= 12; ++d) {
            const engine::DateTime day = world.now.AddDays(d);
            const auto context = world.Context();
            autoPromoted += SimulatePlayerLeagueAutoPromotionCmd::Execute(context, day, true);
            const auto before = world.data.bots.size();
            // Churn replaces bots one for one, so the number stays the same. The league's list
            // must point only to saved bots straight afterwards, before the rebuild has run.
            ChurnBotsForNewDayCmd::Execute(context, day);
            ASSERT_EQ(world.data.bots.size(), before);
            for (const auto& guid : league.botsInLeague)
                ASSERT_NE(world.data.bots.find(guid), world.data.bots.end()) << guid;
            RebuildLeagueForNewDayCmd::Execute(context);
            if (IsLeagueFinishedQry::Execute(world.data, world.config.leaguesConfig, day)) {
                const auto ranking = FinishLeagueCmd::Execute(context);
                // The player's place is put among the bots' ranks. Sorted, they must read 1, 2, 3
                // and so on, which rules out both gaps and shared ranks.
                std::vector<int> ranks{ranking.playerPosition};
                for (const auto& entry : ranking.bots) ranks.push_back(entry.rank);
                std::sort(ranks.begin(), ranks.end());
                for (std::size_t i = 0; i < ranks.size(); ++i) ASSERT_EQ(ranks[i], static_cast<int>(i) + 1);
                ++finished;
                // Uses the outcome that finishing has just stored, so it has to come after
                // FinishLeagueCmd.
                CreateLeagueCmd::Execute(context, day, league.pendingLeagueCompletionOutcome);
            }
            // Has to run before the hours below, which read activeThisDay and the session plans.
            ScheduleLeaderboardsDaySimulationCmd::Execute(context, day);
            // Plans are keyed by hour, and at() is reached only after contains() has confirmed the
            // key. Bots that are inactive or idle on this day are skipped.
            for (int hour = 0; hour < 24; ++hour)
                for (auto& [guid, bot] : world.data.bots)
                    if (bot->IsActive() && bot->activity && bot->activity->activeThisDay &&
                        bot->activity->sessionPlans.contains(hour))
                        RunSessionSimulationForBotCmd::Execute(context, *bot, bot->activity->sessionPlans.at(hour),
                                                               true);
            // The player's stars come from the same seeded generator as the bots' draws, so a
            // further draw anywhere shifts all the later ones.
            league.starsEarned += random.Next(0, 30);

            // A set drops repeated guids, so equal sizes prove that no bot is in the league twice.
            std::set<std::string> members(league.botsInLeague.begin(), league.botsInLeague.end());
            ASSERT_EQ(members.size(), league.botsInLeague.size());
            for (const auto& guid : members) {
                const auto& bot = world.Bot(guid);
                ASSERT_TRUE(bot.league) << guid;
                // The bot's own record and the league's list must name the same tier. A promotion
                // or a replaced bot that updated just one of them would fail here.
                ASSERT_TRUE(engine::EqualsIgnoreCase(bot.league->leagueID, league.leagueTierID)) << guid;
            }
        }
    }
    // The runs went through every branch the checks are about.
    EXPECT_GT(finished, 200);
    EXPECT_GT(autoPromoted, 0);
    // 200 seeds with 24 starting bots make 4800 guids, so anything above that was created later.
    EXPECT_GT(guids, 200 * 24) << "bots were churned and replaced";
}

}  // namespace
}  // namespace lexiburst
