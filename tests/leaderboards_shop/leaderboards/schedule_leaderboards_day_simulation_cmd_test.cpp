/*
 * Checks how a bot's day is planned: totals are drawn around the bot's averages, spread over
 * distinct hours as sessions and compared with its records, and Execute is then run over a world
 * of bots. The steps are called one by one with a scripted random source, so the number and order
 * of draws is part of what is pinned down. A draw added or moved in the command shifts the later
 * scripted values onto other quantities and fails these tests even if the formulas stay the same.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/pools/collection_pooling.h"
#include "foundation/random/tracked_random.h"
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/schedule_leaderboards_day_simulation_cmd.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"
#include "tests/support/engine_test.h"
#include "wordgrid/words/word_list.h"

namespace lexiburst {
namespace {

using test::Fixed;
using Cmd = ScheduleLeaderboardsDaySimulationCmd;

// Shared by all the groups here: the aliases give the tests their own suite names over this one
// class. Every test gets a fresh world whose word, combo, score and start hour samples are pinned,
// so a test scripts just the draws it is about.
class BotDayTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        auto& dispersion = world.config.botsConfig.sampling.dailyDispersion;
        dispersion.longestWord = Fixed(6.0f);
        dispersion.highestCombo = Fixed(3.0f);
        dispersion.highestScore = Fixed(40.0f);
        dispersion.startHourOfDay = Fixed(10.0f);
        // A single entry with the full probability makes every planned day a one-session day,
        // which lets the schedule test expect exactly one hour.
        dispersion.sessionsPerDay = {IntProbabilityContainer(1, 1.0f)};
    }

    BotDailyDispersionConfigDataModel& Dispersion() { return world.config.botsConfig.sampling.dailyDispersion; }

    test::LeaderboardsWorld world;
};

using BotDayTotalsTest = BotDayTest;

// In the dispersed case a draw of 0.99 lies 0.98 of the way to the upper edge: 0.9 + 0.45 x 0.98 =
// 1.341, which is capped at 1. All 10 attempts then win, for 30 stars. In the first case the plan
// keeps its win rate of 0.5 although attempts, wins and stars are cut.
TEST_F(BotDayTotalsTest, TheDayIsDrawnAroundTheBotsAveragesAndCutToTheLevelsLeft) {
    struct Case {
        const char* name;
        int level;
        float attemptsPerDay, winRate, starsPerWin;
        float winRateDispersion;
        double winRateDraw;
        int attempts, wins, stars;
        float planWinRate;
    };
    const Case cases[] = {
        // 11 attempts at 0.5 win 5 with 15 stars; one level left keeps 1/5 of
        // them, floored: 2.2 attempts and 3 stars.
        {"one level below the top", 299, 11.0f, 0.5f, 3.0f, 0.0f, 0.5, 2, 1, 3, 0.5f},
        {"room enough", 10, 11.0f, 0.5f, 3.0f, 0.0f, 0.5, 11, 5, 15, 0.5f},
        // 0.9 dispersed by half reaches up to 1.35.
        {"win rate dispersed above 1", 10, 10.0f, 0.9f, 3.0f, 0.5f, 0.99, 10, 10, 30, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dispersion().winRate = c.winRateDispersion;
        auto bot = test::MakeBot("b");
        bot->stats.level = c.level;
        bot->attributes.attemptsPerDay = c.attemptsPerDay;
        bot->attributes.winRate = c.winRate;
        bot->attributes.starsPerWin = c.starsPerWin;
        test::ScriptedRandom random;
        // Pinned samples still use up draws, so the three for word, combo and score are padded
        // first. Of the three values that follow, the middle one goes to the win rate; 0.5 leaves
        // the others at their averages.
        test::SkipFixedSamples(random, 3);
        random.doubles.insert(random.doubles.end(), {0.5, c.winRateDraw, 0.5});

        Cmd::CreateDailyTotals(*bot, Dispersion(), world.config, random);

        ASSERT_TRUE(bot->activity);
        const auto& plan = bot->activity->dailyPlan;
        EXPECT_EQ(plan.attempts, c.attempts);
        EXPECT_EQ(plan.wins, c.wins);
        EXPECT_EQ(plan.stars, c.stars);
        EXPECT_FLOAT_EQ(plan.winRate, c.planWinRate);
        EXPECT_EQ(plan.longestWordLengthGain, 6);
        EXPECT_EQ(plan.highestComboGain, 3);
        EXPECT_EQ(plan.highestScoreGain, 40);
        // One level left is still enough for a day; the bot is marked as maxed when none remains.
        EXPECT_FALSE(bot->maxed);
    }
}

// Level 300 is the top and 305 lies past it, so both the exact limit and an overshoot must count
// as nothing left, without a negative number of levels reaching the totals.
TEST_F(BotDayTotalsTest, ABotWithNoLevelLeftIsMaxedWithoutADay) {
    for (const int level : {300, 305}) {
        SCOPED_TRACE(level);
        auto bot = test::MakeBot("b");
        bot->stats.level = level;
        // An activity is put in place first so that the test sees it being removed, not merely
        // never created. Zero draws show that the level is checked before any sampling.
        bot->activity = std::make_shared<LeaderboardBotActivityDataModel>();
        test::ScriptedRandom random;

        Cmd::CreateDailyTotals(*bot, Dispersion(), world.config, random);

        EXPECT_FALSE(bot->activity);
        EXPECT_TRUE(bot->maxed);
        EXPECT_EQ(random.doublesDrawn, 0);
    }
}

using BotDaySessionHoursTest = BotDayTest;

TEST_F(BotDaySessionHoursTest, ManySessionsGiveAtMostTwentyThreeDistinctHours) {
    const AlphaBetaMinMaxRatioDataModel wholeDay{0.0f, 24.0f, 1.0f, 1.0f};
    // The source is real but seeded, so the run repeats exactly. Reaching 23 different hours takes
    // many draws because repeats grow frequent near the end; another seed could run into the draw
    // limit of the next test and return fewer.
    TrackedRandom random(11);
    const auto hours = Cmd::CalculateUniqueSessionHours(wholeDay, 30, random);
    EXPECT_EQ(hours.size(), 23u);
    EXPECT_EQ(std::set<int>(hours.begin(), hours.end()).size(), hours.size());
    for (const int hour : hours) {
        EXPECT_GE(hour, 0);
        EXPECT_LE(hour, 23);
    }
}

// A pinned sample gives the same hour each time, so a second distinct hour can't be found and the
// loop needs its limit of 96 draws to end. Hours are floored (5.5 becomes 5) and held within 0 to
// 23. One session is satisfied by the first draw, and none needs no draw.
TEST_F(BotDaySessionHoursTest, ANarrowSpreadStopsAfterNinetySixDraws) {
    struct Case {
        float hour;
        int sessions;
        std::vector<int> hours;
        int draws;
    };
    const Case cases[] = {
        {5.5f, 3, {5}, 96},
        {5.5f, 1, {5}, 1},
        {30.0f, 2, {23}, 96},  // drawn past the day's end
        {-3.0f, 2, {0}, 96},
        {5.5f, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << " x " << c.sessions);
        test::ScriptedRandom random;
        // Counted before the call because the set comes from a shared pool that earlier cases may
        // have filled. If it was empty, the set made for this call is there afterwards, hence the
        // lower bound of 1 in the comparison.
        const auto free = CollectionPooling::HashSetIntPool.FreeCount();
        EXPECT_EQ(Cmd::CalculateUniqueSessionHours(Fixed(c.hour), c.sessions, random), c.hours);
        EXPECT_EQ(random.doublesDrawn, c.draws * test::FixedSampleDraws);
        // The hour set was rented and has gone back.
        EXPECT_EQ(CollectionPooling::HashSetIntPool.FreeCount(), std::max<std::size_t>(free, 1));
    }
}

using BotDaySessionsTest = BotDayTest;

// Stars follow the wins, not the attempts: in the second of the three hours 1 win is worth 2
// stars, though 4 of 10 attempts would suggest 3. What flooring loses collects in the last
// session: 10 - 3 - 4 attempts, 4 - 1 - 1 wins and 9 - 2 - 2 stars give 3, 2 and 5. Last means
// last in the list, so with hours 20 and 4 it is hour 4.
TEST_F(BotDaySessionsTest, TheSessionsAddUpToThePlanAndTheLastHourTakesTheRest) {
    struct Case {
        const char* name;
        std::vector<int> hours;
        std::vector<double> draws;
        std::map<int, std::vector<int>> sessions;  // hour: attempts, wins, stars
    };
    const Case cases[] = {
        // 10/3 on an even draw is 3 attempts (1 win, 2 stars); then 3.5
        // stretched by 0.3 x 0.5 is 4 attempts (1 win, 2 stars); the rest.
        {"three hours", {4, 9, 20}, {0.5, 0.75}, {{4, {3, 1, 2}}, {9, {4, 1, 2}}, {20, {3, 2, 5}}}},
        {"hours in drawn order", {20, 4}, {0.5}, {{20, {5, 2, 4}}, {4, {5, 2, 5}}}},
        {"one hour takes the day", {7}, {}, {{7, {10, 4, 9}}}},
        {"no hours", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotActivityDailyPlanDataModel plan;
        plan.attempts = 10;
        plan.wins = 4;
        plan.stars = 9;
        plan.hoursActiveInDay = c.hours;
        test::ScriptedRandom random;
        random.doubles.assign(c.draws.begin(), c.draws.end());

        const auto sessions = Cmd::CalculateSessions(plan, random);

        std::map<int, std::vector<int>> got;
        int attempts = 0, wins = 0, stars = 0;
        for (const auto& [hour, s] : sessions) {
            got[hour] = {s.attempts, s.wins, s.stars};
            attempts += s.attempts;
            wins += s.wins;
            stars += s.stars;
        }
        EXPECT_EQ(got, c.sessions);
        // Without hours there is no session to carry the totals, so the sums hold just for the
        // other cases.
        if (!c.hours.empty()) {
            EXPECT_EQ(attempts, 10);
            EXPECT_EQ(wins, 4);
            EXPECT_EQ(stars, 9);
        }
        // One draw fewer than there are hours, since the last session is a remainder and isn't
        // sampled.
        EXPECT_EQ(random.doublesDrawn, static_cast<int>(c.draws.size()));
    }
}

TEST_F(BotDaySessionsTest, UpgradesAreOnlyWhatTheDayBeatsAndTakeAWordOfThatLength) {
    auto words = std::make_shared<WordList>();
    for (const char* word : {"planet", "rocket", "cat"}) words->AddWord(word);
    CreateLeaderboardBotQry::SetWords(words);

    auto bot = test::MakeBot("b");
    bot->stats.longestWordLength = 5;
    bot->stats.highestCombo = 3;
    bot->stats.highestScoreWord = 50;
    BotActivityDailyPlanDataModel plan;
    plan.longestWordLengthGain = 6;
    plan.highestComboGain = 3;
    plan.highestScoreGain = 60;
    test::ScriptedRandom random;
    // Picks among the words of the wanted length. Two words have six letters, so the check below
    // asks for the length and not for a certain word.
    random.ints = {1};

    // Each gain is set against the bot's record: 6 beats 5 and 60 beats 50, while a combo of 3
    // merely equals 3 and comes back as 0, the value for no upgrade.
    const auto upgrades = Cmd::CalculateUpgrades(*bot, plan, random);
    EXPECT_EQ(upgrades.longestWordLength, 6);
    EXPECT_EQ(upgrades.longestWord.size(), 6u);
    EXPECT_EQ(upgrades.highestCombo, 0) << "a gain only as good as the record is no upgrade";
    EXPECT_EQ(upgrades.highestScoreWord, 60);

    plan.longestWordLengthGain = 8;  // no such word: the length alone
    EXPECT_EQ(Cmd::CalculateUpgrades(*bot, plan, random).longestWord, "");
}

using BotDayScheduleTest = BotDayTest;

TEST_F(BotDayScheduleTest, OnlyActiveBotsNotYetPlannedForTheDayAreScheduled) {
    const engine::DateTime day = world.now;
    auto& planned = world.Add(test::MakeBot("planned"));
    planned.activity = std::make_shared<LeaderboardBotActivityDataModel>();
    // The hour differs from that of the day passed in, so the bot is skipped only if the dates are
    // compared and not the full timestamps. The 01:00 stamp surviving proves the skip.
    planned.activity->activityDayTimestamp.SetDateTime(day.Date().AddSeconds(3600));  // same day, 01:00
    planned.activity->activeThisDay = true;
    world.Add(test::MakeBot("maxed")).maxed = true;
    world.Add(test::MakeBot("churned")).churned = true;
    auto& resting = world.Add(test::MakeBot("resting"));
    resting.attributes.percentageDaysPlayed = 0.6f;
    auto& yesterday = world.Add(test::MakeBot("yesterday"));
    yesterday.activity = std::make_shared<LeaderboardBotActivityDataModel>();
    yesterday.activity->activityDayTimestamp.SetDateTime(day.AddDays(-1));
    // 10 attempts at 0.4 make 4 wins, and 2 stars a win make 8. With one session at the pinned
    // hour 10, that session carries the whole day.
    yesterday.attributes.attemptsPerDay = 10.0f;
    yesterday.attributes.winRate = 0.4f;
    yesterday.attributes.starsPerWin = 2.0f;

    // resting draws 0.7 > 0.6; yesterday draws 0.5 <= 1 and plays.
    world.scripted.doubles = {0.7};
    // The one scripted value has to reach the resting bot, so the planned, maxed and churned bots
    // must not draw before it. After it the source falls back to 0.5.
    Cmd::Execute(world.Context(), day);

    EXPECT_EQ(planned.activity->activityDayTimestamp.DateTime().Hour(), 1) << "already planned, left alone";
    EXPECT_FALSE(world.Bot("maxed").activity);
    EXPECT_FALSE(world.Bot("churned").activity);
    ASSERT_TRUE(resting.activity);
    // A day off is recorded too: the bot gets an activity stamped with the day but no sessions, so
    // the day counts as decided.
    EXPECT_FALSE(resting.activity->activeThisDay);
    EXPECT_EQ(resting.activity->activityDayTimestamp.DateTime(), day);
    EXPECT_TRUE(resting.activity->sessionPlans.empty());

    ASSERT_TRUE(yesterday.activity);
    EXPECT_TRUE(yesterday.activity->activeThisDay);
    EXPECT_EQ(yesterday.activity->activityDayTimestamp.DateTime(), day);
    const auto& plan = yesterday.activity->dailyPlan;
    EXPECT_EQ(plan.attempts, 10);
    EXPECT_EQ(plan.wins, 4);
    EXPECT_EQ(plan.stars, 8);
    EXPECT_EQ(plan.hoursActiveInDay, std::vector<int>{10});
    ASSERT_EQ(yesterday.activity->sessionPlans.count(10), 1u);
    EXPECT_EQ(yesterday.activity->sessionPlans.at(10).stars, 8);
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Error, "session plans"));
}

// The draw for playing today comes before the look at the level, which is why one draw is used
// here and none when CreateDailyTotals is called directly.
TEST_F(BotDayScheduleTest, ABotWithNoLevelLeftIsRetiredInsteadOfPlanned) {
    auto& top = world.Add(test::MakeBot("top"));
    top.stats.level = 300;
    Cmd::Execute(world.Context(), world.now);
    EXPECT_TRUE(top.maxed);
    EXPECT_FALSE(top.activity);
    EXPECT_EQ(world.scripted.doublesDrawn, 1) << "only the activeThisDay draw";
}

}  // namespace
}  // namespace lexiburst
