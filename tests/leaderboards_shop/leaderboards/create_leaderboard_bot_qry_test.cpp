/*
 * Checks how a bot is built from its configuration and a stream of random draws, along with the
 * small lookups this uses. Most tests fix the samplers or script the draws so that each result can
 * be worked out by hand; the replay test uses a seeded generator instead. Draw order is part of
 * the contract, because a step that is skipped passes its draw on to the next one. Words and
 * picture names are set on the query class itself, not passed with a call, so a test that needs
 * them sets them before creating bots.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/text/date_time.h"
#include "engine/text/invariant_text.h"
#include "leaderboards_shop/leaderboards/calculate_leaderboard_bot_unique_words_qry.h"
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_bot_name_factory.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"
#include "tests/support/engine_test.h"
#include "wordgrid/words/word_list.h"

namespace lexiburst {
namespace {

using test::Fixed;
using test::ScriptedRandom;

// A fixed noon keeps the install and churn timestamps independent of the clock.
const engine::DateTime kNow(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Local);

class LeaderboardBotTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        CreateLeaderboardBotQry::SetGuidSource([this] { return "guid-" + std::to_string(++guids); });
    }

    int guids = 0;
};

// Adding order matters to the scripted draws: the five-letter words are tiger, zebra, horse, so
// index 1 picks zebra.
std::shared_ptr<const WordList> SmallWordList() {
    auto words = std::make_shared<WordList>();
    for (const char* word : {"cat", "dog", "bird", "lion", "tiger", "zebra", "horse", "parrot"}) words->AddWord(word);
    return words;
}

// The bots share one generator, so each starts from the state the one before left. The JSON text
// lets whole bots be compared as strings.
std::vector<std::string> Digests(const LeaderboardBotsConfigDataModel& config, TrackedRandom& random, int count) {
    std::vector<std::string> digests;
    for (int i = 0; i < count; ++i)
        digests.push_back(engine::ToJsonText(*CreateLeaderboardBotQry::Execute(config, random, kNow)));
    return digests;
}

TEST_F(LeaderboardBotTest, ASavedRandomStateResumesTheSameBots) {
    CreateLeaderboardBotQry::InitializeOnMainThread();
    CreateLeaderboardBotQry::SetWords(SmallWordList());
    CreateLeaderboardBotQry::SetProfilePictureNames({"avatar_1", "avatar_2", "avatar_3"});
    const auto config = test::PackagedLeaderboardsConfig()->botsConfig;

    TrackedRandom uninterrupted(7);
    const auto all = Digests(config, uninterrupted, 25);

    // Guids are part of the digests. Starting again here gives the first twenty bots numbers 1 to
    // 20, so the resumed ones get 21 to 25 as in the unbroken run.
    guids = 0;
    TrackedRandom first(7);
    // The digests are dropped; the call is made to move the generator and the guid counter on by
    // twenty bots.
    Digests(config, first, 20);
    // Through the saved file's form of the state.
    const auto saved = engine::FromJson<TrackedRandomState>(engine::ToJson(first.Save()));
    TrackedRandom resumed = TrackedRandom::Load(saved);
    const auto rest = Digests(config, resumed, 5);

    EXPECT_EQ(rest, std::vector<std::string>(all.begin() + 20, all.end()));
    // The run draws names, pictures and words, so all of them were replayed.
    bool anyWord = false;
    // Without a drawn word the comparison could pass while the word draws were never exercised.
    for (const auto& digest : all) anyWord |= engine::ParseJson(digest)["baseline"]["longestWord"] != "";
    EXPECT_TRUE(anyWord);
}

TEST_F(LeaderboardBotTest, ChurnDaysBelowThreeBecomeTwo) {
    struct Case {
        float sample;
        int days;
    };
    // Samples under three all end at 2, even 0.4, so no bot gets a shorter stay. From three
    // upwards the sample is rounded, not cut: 3.5 gives 4.
    for (const Case c : {Case{0.4f, 2}, Case{1.0f, 2}, Case{2.5f, 2}, Case{3.0f, 3}, Case{3.5f, 4}}) {
        auto config = test::FixedBotsConfig();
        config.sampling.botInitialisationConfig.churnCohortDay = Fixed(c.sample);
        ScriptedRandom random;
        const auto attributes =
            CreateLeaderboardBotQry::CreateBotAttributes(config.sampling.botInitialisationConfig, random);
        EXPECT_EQ(attributes.daysUntilChurn, c.days) << c.sample;
    }
}

TEST_F(LeaderboardBotTest, BaselineCases) {
    struct Case {
        const char* name;
        float percentageDaysPlayed;
        float attemptsPerDay;
        std::vector<WinRateBand> bands;
        double daysInstalled;
        int maxLevel;
        int totalWins;
        int totalAttempts;
    };
    // Wins are the average-rate share of the attempts, rounded down, plus each band's rate times
    // the levels it spans. They can therefore exceed the attempts, as 22 against 20 does, and only
    // the level limit caps them: 20 becomes 15 while the attempts stay at 20.
    const std::vector<Case> cases = {
        // Installed today: one day, played at least once. floor(4 × 0.5) + 4 × 0.5.
        {"today", 0.1f, 4.0f, {{0, 0.5f}}, 0.0, 300, 4, 4},
        // 10 days × 0.5 = 5 days, 20 attempts: 10 + span 20 × 0.5.
        {"ten days", 0.5f, 4.0f, {{0, 0.5f}}, 10.0, 300, 20, 20},
        // Two bands: 10 + min(20, 5) × 0.5 + 20 × 0.5 = 22.5, nearest even 22.
        {"two bands", 0.5f, 4.0f, {{0, 0.5f}, {5, 0.5f}}, 10.0, 300, 22, 20},
        {"never wins", 0.5f, 4.0f, {{0, 0.0f}}, 10.0, 300, 0, 0},
        {"no bands", 0.5f, 4.0f, {}, 10.0, 300, 0, 0},
        {"clamped at the top", 0.5f, 4.0f, {{0, 0.5f}}, 10.0, 15, 15, 20},
    };
    for (const Case& c : cases) {
        LeaderboardBotAttributesDataModel attributes;
        attributes.percentageDaysPlayed = c.percentageDaysPlayed;
        attributes.attemptsPerDay = c.attemptsPerDay;
        attributes.winRateBands = c.bands;
        float sum = 0.0f;
        for (const auto& band : c.bands) sum += band.winRate;
        // The overall rate is the plain mean of the bands; an empty list gives zero instead of a
        // division by zero.
        attributes.winRate = c.bands.empty() ? 0.0f : sum / static_cast<float>(c.bands.size());
        attributes.starsPerWin = 2.0f;
        const auto baseline =
            CreateLeaderboardBotQry::CreateBotBaseline(attributes, kNow.AddDays(-c.daysInstalled), kNow, c.maxLevel);
        EXPECT_EQ(baseline.totalWins, c.totalWins) << c.name;
        // A bot gains one level per win, so both share the expected number and the same cap.
        EXPECT_EQ(baseline.level, c.totalWins) << c.name;
        EXPECT_EQ(baseline.totalAttempts, c.totalAttempts) << c.name;
        EXPECT_EQ(baseline.allTimeStars, 2 * c.totalWins) << c.name;
    }
}

TEST_F(LeaderboardBotTest, BotsAtTheTopLevelAreCreatedMaxed) {
    auto config = test::FixedBotsConfig();
    ScriptedRandom random;
    EXPECT_FALSE(CreateLeaderboardBotQry::Execute(config, random, kNow)->maxed);
    // The level cap also limits the wins, so the bot ends at 3 wins and level 3, which is the top
    // and makes it inactive from the start.
    config.levels.max = 3;
    const auto bot = CreateLeaderboardBotQry::Execute(config, random, kNow);
    EXPECT_EQ(bot->stats.totalWins, 3);
    EXPECT_TRUE(bot->maxed);
    EXPECT_FALSE(bot->IsActive());
}

TEST_F(LeaderboardBotTest, CreatesAWholeBotFromItsDraws) {
    auto config = test::FixedBotsConfig();
    CreateLeaderboardBotQry::SetWords(SmallWordList());
    CreateLeaderboardBotQry::SetProfilePictureNames({"avatar_1", "avatar_2"});
    ScriptedRandom random;
    // The five-letter word, the name's row is skipped (a "User-" name), the picture.
    random.doubles = {};
    // The draws are taken in this order: index 1 of the five-letter words, the number after
    // "User-", then index 1 of the pictures. Adding or moving a draw in the query shifts all the
    // later ones.
    random.ints = {1, 4321, 1};
    // At zero probability no generated name is tried, so the second integer goes straight into the
    // "User-" name.
    config.sampling.botInitialisationConfig.generateUsernameProbability = 0.0f;
    const auto bot = CreateLeaderboardBotQry::Execute(config, random, kNow);
    EXPECT_EQ(bot->guid, "guid-1");
    EXPECT_EQ(bot->installTimestamp.DateTime(), kNow.AddDays(-10.0));
    EXPECT_EQ(bot->churnStartDayTimestamp.DateTime(), kNow);
    EXPECT_EQ(bot->attributes.daysUntilChurn, 10);
    // The score is win rate times attempts per day times stars per win, here 4.
    EXPECT_FLOAT_EQ(bot->attributes.botScore, 0.5f * 4.0f * 2.0f);
    EXPECT_EQ(bot->baseline.longestWordLength, 5);
    EXPECT_EQ(bot->baseline.longestWord, "zebra");
    EXPECT_EQ(bot->baseline.highestCombo, 2);
    EXPECT_EQ(bot->baseline.highestScoreWord, 30);
    EXPECT_EQ(bot->baseline.uniqueWords, bot->baseline.totalAttempts * 2);
    EXPECT_EQ(bot->stats.totalWins, bot->baseline.totalWins);
    EXPECT_EQ(bot->stats.uniqueWords, bot->baseline.uniqueWords);
    // The running statistics take over the baseline's wins and unique words but start with no
    // longest word, although the baseline has one of five letters.
    EXPECT_EQ(bot->stats.longestWordLength, 0);
    EXPECT_EQ(bot->name, "User-4321");
    EXPECT_EQ(bot->profilePictureId, "avatar_2");
    EXPECT_TRUE(bot->isLocal);  // 0.5 ≤ 0.5
    EXPECT_EQ(bot->activity, nullptr);
    EXPECT_EQ(bot->league, nullptr);
    EXPECT_FALSE(bot->churned);
}

TEST_F(LeaderboardBotTest, WithoutWordsTheWordDrawIsSkipped) {
    const auto config = test::FixedBotsConfig();
    ScriptedRandom random;
    // Only one integer is scripted, and an empty list at the end proves that a later step took it.
    random.ints = {1};
    const auto bot = CreateLeaderboardBotQry::Execute(config, random, kNow);
    EXPECT_EQ(bot->baseline.longestWord, "");
    // The draw lined up for the word went to the next step instead.
    EXPECT_TRUE(random.ints.empty());
}

TEST_F(LeaderboardBotTest, NoUsernameProbabilityGivesUserNames) {
    auto config = test::FixedBotsConfig();
    config.sampling.botInitialisationConfig.generateUsernameProbability = 0.0f;
    TrackedRandom random(5);
    for (int i = 0; i < 50; ++i) {
        const std::string name = GenerateBotName(config, random);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It must stop the test on failure, as the next line cuts off those five characters.
        ASSERT_EQ(name.rfind("User-", 0), 0u) << name;
        const auto number = engine::ParseInt32Invariant(name.substr(5));
        ASSERT_TRUE(number) << name;
        EXPECT_GE(*number, 0);
        EXPECT_LT(*number, 10000000);
    }
}

TEST_F(LeaderboardBotTest, StatProfileIsTheLastReachedElseTheLowest) {
    // The rows are out of order on purpose: the choice must go by minimum level, not position.
    // Level 25 has reached 10 and 20 and takes 20; level 2 has reached none and falls back to 10.
    const std::vector<BotStatProfileConfigDataModel> profiles = {
        BotStatProfileConfigDataModel{50, Fixed(9), {}, {}}, BotStatProfileConfigDataModel{10, Fixed(6), {}, {}},
        BotStatProfileConfigDataModel{20, Fixed(7), {}, {}}};
    struct Case {
        int level;
        int minLevel;
    };
    for (const Case c : {Case{2, 10}, Case{10, 10}, Case{25, 20}, Case{300, 50}})
        EXPECT_EQ(CreateLeaderboardBotQry::GetBotStatProfile(profiles, c.level)->minLevel, c.minLevel) << c.level;
    // Only an empty table yields null, so callers must check for it when no profiles are
    // configured.
    EXPECT_EQ(CreateLeaderboardBotQry::GetBotStatProfile({}, 5), nullptr);
}

TEST_F(LeaderboardBotTest, UniqueWordsFollowTheLastRowReached) {
    // Each row is a number of attempts and the unique words counted per attempt from there on. The
    // chosen rate applies to all attempts, not just those past the row: 60 attempts give 60 × 4 =
    // 240. Below the first row the lowest one still applies, so 5 give 5 × 6 = 30.
    const std::vector<UniqueWordsDataModel> table = {{200, 2}, {10, 6}, {50, 4}};
    struct Case {
        int attempts;
        int words;
    };
    for (const Case c : {Case{0, 0}, Case{5, 30}, Case{10, 60}, Case{60, 240}, Case{200, 400}})
        EXPECT_EQ(CalculateLeaderboardBotUniqueWordsQry::CalculateUniqueWords(table, c.attempts), c.words)
            << c.attempts;
    EXPECT_EQ(CalculateLeaderboardBotUniqueWordsQry::CalculateUniqueWords({}, 10), 0);
}

}  // namespace
}  // namespace lexiburst
