/*
 * Tests how failures, revives and wins change the saved chapter progress and the player's count of
 * first-try wins. A position is held as a chapter index, a level index within that chapter, and a
 * total that runs on across chapters and is the key of the level records. ModifyLevelAttempts
 * takes that running key, while CurrentLevelCompleted takes the index within the current chapter.
 * Where a test checks for a pending save, it often saves first, so that only the call under test
 * can have set the flag.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/start_up/chapter_state.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/level/level_data_model.h"
#include "round/progression/chapter_progression_service.h"
#include "round/progression/chapter_progression_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class ChapterProgressionStateTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // Shares the service's own object, so the tests see the counters as the calls change them.
        stats = PlayerStatsProgressionService::ProgressionData();
    }

    // Chapters of the given sizes.
    static void SetChapters(const std::vector<int>& levelCounts) {
        // The levels stay blank because only their number per chapter decides when a chapter is
        // finished. An empty list still sets a collection, one without chapters.
        auto collection = std::make_shared<ChapterCollectionDataModel>();
        for (int count : levelCounts) {
            auto chapter = std::make_shared<ChapterDataModel>();
            for (int i = 0; i < count; ++i) chapter->levelCollection.levels.push_back(std::make_shared<LevelDataModel>());
            collection->chapters.push_back(chapter);
        }
        ChapterState::SetChapterCollection(collection);
    }

    static ChapterProgressionDataModel& Data() { return *ChapterProgressionState::ChapterProgressionData(); }
    static bool SavePending() { return ChapterProgressionService::ProgressionService().SavePending(); }
    // Writes at once and so leaves nothing pending, which gives a later SavePending check a known
    // start.
    static void Saved() { ChapterProgressionService::ProgressionService().ForceSave(); }

    static bool StatsSavePending() { return PlayerStatsProgressionService::ProgressionService().SavePending(); }

    std::shared_ptr<PlayerStatsProgressionDataModel> stats;
};

// An existing record starts at 1 attempt, so a modifier of 2 must give 3 and one of -1 must give
// 0. When existing is false no record is built beforehand and completed has no effect.
struct AttemptsCase {
    const char* name;
    bool existing;
    bool completed;
    int modifier;
    int expectedAttempts;
    bool expectSave;
};

TEST_F(ChapterProgressionStateTest, AttemptsChangeOnlyOnOpenLevels) {
    const AttemptsCase cases[] = {
        {"a new record with a modifier below 1 is only created", false, false, -1, 0, true},
        {"a new record with 0 is only created", false, false, 0, 0, true},
        {"a new record counts a failure", false, false, 1, 1, true},
        {"an open level counts", true, false, 2, 3, true},
        {"a revive takes one back", true, false, -1, 0, true},
        {"a completed level is frozen", true, true, 1, 1, false},
        {"a completed level ignores a revive", true, true, -1, 1, false},
    };
    for (const auto& c : cases) {
        // The cases share one progression, so the record of the case before has to go first.
        Data().encounteredLevelsData.clear();
        if (c.existing) {
            auto record = std::make_shared<EncounteredLevelProgressionDataModel>();
            record->attempts = 1;
            record->completed = c.completed;
            Data().encounteredLevelsData[2] = record;
        }
        // Must come after the record is set up and before the call, or the set-up could be taken
        // for a change made by the call.
        Saved();
        ChapterProgressionState::ModifyLevelAttempts(2, c.modifier);
        ASSERT_TRUE(Data().encounteredLevelsData.at(2)) << c.name;
        EXPECT_EQ(Data().encounteredLevelsData.at(2)->attempts, c.expectedAttempts) << c.name;
        EXPECT_EQ(SavePending(), c.expectSave) << c.name;
    }
}

TEST_F(ChapterProgressionStateTest, AWinMovesTheProgressOnWithinAndAcrossChapters) {
    SetChapters({2, 2});
    ChapterProgressionState::CurrentLevelCompleted(0);
    EXPECT_EQ(Data().currentChapterProgress, 0);
    EXPECT_EQ(Data().currentLevelProgress, 1);
    EXPECT_EQ(Data().totalLevelProgress, 1);
    ASSERT_TRUE(Data().encounteredLevelsData.contains(0));
    EXPECT_TRUE(Data().encounteredLevelsData.at(0)->completed);
    // The win itself counts as an attempt, so a level without a record ends at 1.
    EXPECT_EQ(Data().encounteredLevelsData.at(0)->attempts, 1);
    EXPECT_TRUE(SavePending());

    ChapterProgressionState::CurrentLevelCompleted(1);  // the chapter rolls over
    EXPECT_EQ(Data().currentChapterProgress, 1);
    EXPECT_EQ(Data().currentLevelProgress, 0);
    EXPECT_EQ(Data().totalLevelProgress, 2);
    // Both levels were won with a single attempt, so each adds one.
    EXPECT_EQ(stats->firstTryWins, 2);
}

TEST_F(ChapterProgressionStateTest, AReplayOfAnEarlierLevelChangesNothing) {
    SetChapters({3});
    // The player stands at level index 2, so a win at index 1 lies behind the progress and is a
    // replay.
    Data().currentLevelProgress = 2;
    Data().totalLevelProgress = 2;
    Saved();
    ChapterProgressionState::CurrentLevelCompleted(1);
    EXPECT_EQ(Data().currentLevelProgress, 2);
    EXPECT_TRUE(Data().encounteredLevelsData.empty());
    EXPECT_FALSE(SavePending());
    EXPECT_EQ(stats->firstTryWins, 0);
}

TEST_F(ChapterProgressionStateTest, TheLastLevelOfTheLastChapterRecordsTheWinButKeepsTheProgress) {
    SetChapters({1, 2});
    // Chapter 0 has one level, so level index 1 of chapter 1 has the running number 1 + 1 = 2, and
    // the record is expected under that key.
    Data().currentChapterProgress = 1;
    Data().currentLevelProgress = 1;
    Data().totalLevelProgress = 2;
    ChapterProgressionState::CurrentLevelCompleted(1);
    EXPECT_EQ(Data().currentChapterProgress, 1);
    EXPECT_EQ(Data().currentLevelProgress, 1);
    EXPECT_EQ(Data().totalLevelProgress, 2);
    ASSERT_TRUE(Data().encounteredLevelsData.contains(2));
    EXPECT_TRUE(Data().encounteredLevelsData.at(2)->completed);
    EXPECT_EQ(stats->firstTryWins, 1);
    EXPECT_TRUE(StatsSavePending());
}

TEST_F(ChapterProgressionStateTest, NoChaptersMeansNoCompletion) {
    // Three ways to have no current chapter: this test has set no collection yet, then the
    // collection is empty, then the chapter index 1 lies past the only chapter, index 0.
    ChapterProgressionState::CurrentLevelCompleted(0);
    SetChapters({});
    ChapterProgressionState::CurrentLevelCompleted(0);
    SetChapters({2});
    Data().currentChapterProgress = 1;  // beyond the collection
    ChapterProgressionState::CurrentLevelCompleted(0);
    EXPECT_TRUE(Data().encounteredLevelsData.empty());
    EXPECT_EQ(Data().totalLevelProgress, 0);
}

TEST_F(ChapterProgressionStateTest, FailReviveAndWinCountsAsAFirstTryWin) {
    SetChapters({3});
    ChapterProgressionState::ModifyLevelAttempts(0, 1);   // the failure
    ChapterProgressionState::ModifyLevelAttempts(0, -1);  // the revive takes it back
    ChapterProgressionState::CurrentLevelCompleted(0);
    // The attempts go to 1, back to 0, and to 1 again with the win, which is what a first-try win
    // looks like.
    EXPECT_EQ(Data().encounteredLevelsData.at(0)->attempts, 1);
    EXPECT_EQ(stats->firstTryWins, 1);

    ChapterProgressionState::ModifyLevelAttempts(1, 1);  // a failure that stands
    ChapterProgressionState::CurrentLevelCompleted(1);
    // Here the failure is not taken back, so the win makes 2 attempts and the first-try count
    // stays as it was.
    EXPECT_EQ(Data().encounteredLevelsData.at(1)->attempts, 2);
    EXPECT_EQ(stats->firstTryWins, 1);
}

TEST_F(ChapterProgressionStateTest, TheDailyRestoreResetsTheRewardedVideos) {
    Data().dailyRewardedVideoAbility->rewardedVideosWatched = 3;
    Saved();
    RestoreChapterAbilitiesCmd::Daily();
    EXPECT_EQ(Data().dailyRewardedVideoAbility->rewardedVideosWatched, 0);
    EXPECT_TRUE(SavePending());
}

}  // namespace
}  // namespace lexiburst
