/*
 * Checks how player statistics are created, saved, loaded, reset by period and updated by a played
 * word. Tests change the record held by the shared progression service, then either look at it
 * directly or read the save file through a second service. The lifetime values and the four
 * periods sit in the same record, so the reset test also watches that the other parts stay
 * untouched.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board/play/play_word_cmd.h"
#include "foundation/persistence/progression_service.h"
#include "meta/progress/player_stats_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class PlayerStatsTest : public test::EngineTest {
protected:
    static std::unique_ptr<ProgressionService<PlayerStatsProgressionDataModel>> Load() {
        // A separate service over the same folder and file, so its data comes from disk and not
        // from the shared service's memory.
        return std::make_unique<ProgressionService<PlayerStatsProgressionDataModel>>("player-stats", "player-stats.json");
    }
    void WriteSave(const std::string& text) {
        // An output stream does not create missing folders, so the folder has to be there first.
        std::filesystem::create_directories(dataDir() / "player-stats");
        std::ofstream(dataDir() / "player-stats" / "player-stats.json") << text;
    }
    // All four members get values other than their defaults, so a filled period never counts as
    // cleared: the word twice, a highest score of 7 and a highest combo of 3.
    static PeriodicallyTrackedStats Filled(const std::string& word) { return {word, word, 7, 3}; }
    static bool Cleared(const PeriodicallyTrackedStats& period) {
        return period.longestWordPlayed.empty() && period.highestScoreWordPlayed.empty() &&
               period.highestScorePlayed == 0 && period.highestCombo == 0;
    }
};

TEST_F(PlayerStatsTest, AFreshSaveHasEmptyWordsAndClearedPeriods) {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->wordsPlayed.empty());
    EXPECT_EQ(stats->longestWordPlayed, "");
    EXPECT_EQ(stats->highestScoreWordPlayed, "");
    for (const auto* period : {&stats->dailyStats, &stats->weeklyStats, &stats->monthlyStats, &stats->yearlyStats})
        EXPECT_TRUE(Cleared(*period));
    // Asking for the data is enough to create the save file.
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "player-stats" / "player-stats.json"));
}

TEST_F(PlayerStatsTest, EveryFieldIsSavedAndTheWordsComeBackAsASet) {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    stats->playerName = "Ada";
    stats->installDate.year = 2026;
    stats->installDate.month = 3;
    stats->installDate.day = 14;
    stats->playerProfileOpened = true;
    stats->playerProfileFtueSeen = true;
    // Given out of order on purpose of the comparison below: a std::set sorts its words, so the
    // order of saving does not matter.
    stats->wordsPlayed = {"zeta", "alpha"};
    stats->weeklyStats = Filled("quartz");
    // Writes the file now; the second service could not see a save that is still pending.
    PlayerStatsProgressionService::ProgressionService().ForceSave();
    // Held by value, because the temporary service is destroyed at the end of this statement.
    const auto loaded = Load()->ProgressionData();
    EXPECT_EQ(loaded->playerName, "Ada");
    EXPECT_EQ(loaded->installDate.year, 2026);
    EXPECT_EQ(loaded->installDate.day, 14);
    EXPECT_TRUE(loaded->playerProfileOpened);
    EXPECT_TRUE(loaded->playerProfileFtueSeen);
    EXPECT_EQ(loaded->wordsPlayed, (std::set<std::string>{"alpha", "zeta"}));
    EXPECT_EQ(loaded->weeklyStats.longestWordPlayed, "quartz");
    EXPECT_EQ(loaded->weeklyStats.highestCombo, 3);
}

TEST_F(PlayerStatsTest, ASaveWithoutWordsLoadsWithAnEmptySetAndEmptyLifetimeWords) {
    // Two forms of a save without words: the members left out, and the members present as null.
    // Both must load as empty values.
    for (const char* text : {R"({"version":"0.1.0","gamesPlayed":4})",
                             R"({"version":"0.1.0","gamesPlayed":4,"wordsPlayed":null,"longestWordPlayed":null,)"
                             R"("highestScoreWordPlayed":null})"}) {
        SCOPED_TRACE(text);
        WriteSave(text);
        const auto loaded = Load()->ProgressionData();
        EXPECT_EQ(loaded->gamesPlayed, 4) << "the file was used";
        EXPECT_TRUE(loaded->wordsPlayed.empty());
        EXPECT_EQ(loaded->longestWordPlayed, "");
        EXPECT_EQ(loaded->highestScoreWordPlayed, "");
    }
}

TEST_F(PlayerStatsTest, EachRestoreClearsOnlyItsPeriodAndAsksForASave) {
    using Restore = void (*)();
    // Pairs each restore with a pointer to the period it must clear, so one loop can check all
    // four against the whole record.
    const std::vector<std::pair<Restore, PeriodicallyTrackedStats PlayerStatsProgressionDataModel::*>> cases{
        {&RestorePeriodicallyTrackedStatsCmd::Daily, &PlayerStatsProgressionDataModel::dailyStats},
        {&RestorePeriodicallyTrackedStatsCmd::Weekly, &PlayerStatsProgressionDataModel::weeklyStats},
        {&RestorePeriodicallyTrackedStatsCmd::Monthly, &PlayerStatsProgressionDataModel::monthlyStats},
        {&RestorePeriodicallyTrackedStatsCmd::Yearly, &PlayerStatsProgressionDataModel::yearlyStats},
    };
    auto& service = PlayerStatsProgressionService::ProgressionService();
    const auto& stats = service.ProgressionData();
    for (const auto& [restore, cleared] : cases) {
        // Refills all the periods on each pass, since the pass before left one of them cleared.
        for (auto* period : {&stats->dailyStats, &stats->weeklyStats, &stats->monthlyStats, &stats->yearlyStats})
            *period = Filled("planet");
        stats->longestWordPlayed = "lifetime";
        stats->highestScorePlayed = 90;
        // Settles any pending save first, so that the pending one seen afterwards comes from the
        // restore.
        service.ForceSave();
        restore();
        EXPECT_TRUE(service.SavePending());
        // Comparing two booleans checks both directions: in the daily pass dailyStats must be
        // cleared, and the other three must not be.
        for (auto member : {&PlayerStatsProgressionDataModel::dailyStats, &PlayerStatsProgressionDataModel::weeklyStats,
                            &PlayerStatsProgressionDataModel::monthlyStats,
                            &PlayerStatsProgressionDataModel::yearlyStats})
            EXPECT_EQ(Cleared((*stats).*member), member == cleared);
        EXPECT_EQ(stats->longestWordPlayed, "lifetime");
        EXPECT_EQ(stats->highestScorePlayed, 90);
    }
}

TEST_F(PlayerStatsTest, AWordAsLongAsTheLongestKeepsTheOlderWord) {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    // "quiz" and "jazz" both have four letters, so the stored word gives way only to a longer one.
    stats->longestWordPlayed = "quiz";
    stats->dailyStats.longestWordPlayed = "quiz";
    PlayedWordDataModel word;
    word.word = "jazz";
    PlayWordCmd::UpdatePlayerStats(word);
    EXPECT_EQ(stats->longestWordPlayed, "quiz");
    // The word still joins the set of played words, though it sets no record for length.
    EXPECT_TRUE(stats->wordsPlayed.contains("jazz"));
}

}  // namespace
}  // namespace lexiburst
