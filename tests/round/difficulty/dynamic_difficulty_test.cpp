/*
 * Checks how a level's difficulty key is picked from the average attempts on the levels just
 * before it, and how that choice is kept in the level's progress record. Tests first shape the
 * shared configuration and the past records; StartLevel then sets the level, its index and the
 * player's progress and runs ConfigureForLevel, which assigns the key. Later queries return the
 * assigned key, or compute again where none was assigned. Settings, level and progress sit in
 * static state, so this order of calls matters.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "foundation/config/game_settings_config_state.h"
#include "round/difficulty/calculate_difficulty_for_current_level_qry.h"
#include "round/difficulty/dynamic_difficulty_progression_service.h"
#include "round/difficulty/dynamic_difficulty_state.h"
#include "round/difficulty/get_current_level_difficulty_config_qry.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A record of a level met before: its attempts, and whether it was won.
struct PastLevel {
    int attempts;
    bool completed = true;
};

struct DifficultyCase {
    std::string name;
    // The number of levels the average is taken over; 0 means there is no window, and the default
    // key is used.
    int movingAverageLevels;
    // Past levels take indices from 0, so a value equal to their number is the level right after
    // them.
    int activeIndex;
    std::vector<PastLevel> pastLevels;  // indices 0, 1, ...
    std::optional<std::string> expectedKey;
    float expectedAverage;  // the recorded average; 0 when none was recorded
};

// GoogleTest finds this overload through the argument's type and shows the case's name in its
// messages instead of raw bytes.
void PrintTo(const DifficultyCase& c, std::ostream* os) { *os << c.name; }

class DynamicDifficultyTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        // The settings share the fixture's object, so a test that changes `config` after SetUp
        // changes what the code under test reads.
        settings->dynamicDifficultyConfig = config;
        config->enabled = true;
        config->defaultDifficulty = "default";
        GameSettingsConfigState::SetConfig(settings);
    }

    // Attempt keys listed out of order: the walk sorts them.
    void UseOneRange(int movingAverageLevels, int maxLevel = -1) {
        // A maxLevel of -1 leaves the range without an upper end.
        DynamicDifficultyLevelRangeContainer range;
        range.maxLevel = maxLevel;
        range.movingAverageLevels = movingAverageLevels;
        // An average takes the highest key it reaches: 2.4 passes 1 and 2 but not 3, so it gives
        // "b".
        range.levelAttemptDifficulties = {{3.0f, "c"}, {1.0f, "a"}, {2.0f, "b"}};
        config->difficultyLevelRanges = {range};
    }

    // Replaces a record that already exists at an index and leaves higher indices alone, so a
    // second call can rewrite the past without touching the record of the level being played.
    void Meet(const std::vector<PastLevel>& pastLevels) {
        auto& records = ChapterProgressionService::ProgressionData()->encounteredLevelsData;
        for (std::size_t i = 0; i < pastLevels.size(); ++i) {
            auto record = std::make_shared<EncounteredLevelProgressionDataModel>();
            record->attempts = pastLevels[i].attempts;
            record->completed = pastLevels[i].completed;
            records[static_cast<int>(i)] = record;
        }
    }

    // Starts the level at the index as the next one to play, with entries for
    // every key.
    void StartLevel(int index) {
        auto level = std::make_shared<LevelDataModel>();
        level->dynamicDifficultyConfig = std::make_shared<DynamicDifficultyLevelConfigDataModel>();
        level->dynamicDifficultyConfig->levelDifficulties = {{"a", 10, 0}, {"b", 15, 0}, {"c", 20, 0}, {"default", 18, 0}};
        LevelState::ActiveLevelIndex = index;
        LevelState::SetActiveLevel(level);
        // Progress equal to the active index makes this the next level to play; with an index
        // ahead of the progress the window would not move. ConfigureForLevel comes last because it
        // depends on all that is set above it.
        ChapterProgressionService::ProgressionData()->currentLevelProgress = index;
        DynamicDifficultyState::ConfigureForLevel();
    }

    // Needs a level that already has a record with dynamicDifficultyData; `at` throws
    // std::out_of_range for an index without a record.
    const DynamicDifficultyLevelProgressionDataModel& RecordOf(int index) {
        return *ChapterProgressionService::ProgressionData()->encounteredLevelsData.at(index)->dynamicDifficultyData;
    }

    std::shared_ptr<DynamicDifficultyConfigDataModel> config = std::make_shared<DynamicDifficultyConfigDataModel>();
};

class DifficultyChoiceTest : public DynamicDifficultyTest, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(DifficultyChoiceTest, TheKeyFollowsTheAverageAttemptsOfTheWindow) {
    const auto& c = GetParam();
    UseOneRange(c.movingAverageLevels);
    Meet(c.pastLevels);
    StartLevel(c.activeIndex);

    // StartLevel has already assigned a key by now, so the query's answer and the stored record
    // must agree.
    EXPECT_EQ(CalculateDifficultyForCurrentLevelQry::Execute(), c.expectedKey);
    EXPECT_EQ(RecordOf(c.activeIndex).difficultyAssigned, c.expectedKey.value_or(""));
    EXPECT_FLOAT_EQ(RecordOf(c.activeIndex).averageAttemptsWhenAssigned, c.expectedAverage);
}

// The attempts 2, 3, 2, 3, 2 average 12 / 5 = 2.4 and give "b". The attempts 0, 1, 0, 1 average
// 0.5, which is raised to 1 so that "a" is reached, and 4.5 lies above the last key at 3 and takes
// "c". Three past levels cannot fill a window of 5, and one unfinished level spoils a window of 3;
// both give the default and record no average.
INSTANTIATE_TEST_SUITE_P(
    Cases, DifficultyChoiceTest,
    ::testing::Values(
        DifficultyCase{"Average2Point4GivesB", 5, 5, {{2}, {3}, {2}, {3}, {2}}, "b", 2.4f},
        DifficultyCase{"AverageHalfIsRaisedToOne", 4, 4, {{0}, {1}, {0}, {1}}, "a", 1.0f},
        DifficultyCase{"AverageAboveTheLastKeyTakesIt", 2, 2, {{4}, {5}}, "c", 4.5f},
        DifficultyCase{"AnUncompletedLevelInTheWindowForcesTheDefault", 3, 3, {{1}, {2, false}, {1}}, "default", 0.0f},
        DifficultyCase{"AWindowNotYetFullGivesTheDefault", 5, 3, {{1}, {1}, {1}}, "default", 0.0f},
        DifficultyCase{"NoWindowGivesTheDefault", 0, 3, {{1}, {1}, {1}}, "default", 0.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(DynamicDifficultyTest, AnAverageBelowEveryKeyAssignsNothingAndTriesAgainNextTime) {
    UseOneRange(2);
    // With the only key at 2, the average of 1 from the two past levels reaches none.
    config->difficultyLevelRanges[0].levelAttemptDifficulties = {{2.0f, "b"}};
    Meet({{1}, {1}});
    StartLevel(2);
    EXPECT_EQ(CalculateDifficultyForCurrentLevelQry::Execute(), std::nullopt);

    // Nothing was stored by the first call, so the second computes again: (1 + 3) / 2 = 2 reaches
    // the key at 2.
    ChapterProgressionService::ProgressionData()->encounteredLevelsData.at(1)->attempts = 3;
    EXPECT_EQ(CalculateDifficultyForCurrentLevelQry::Execute(), "b");
}

TEST_F(DynamicDifficultyTest, AReplayKeepsTheKeyOfItsFirstStart) {
    UseOneRange(2);
    Meet({{1}, {1}});
    StartLevel(2);
    ASSERT_EQ(RecordOf(2).difficultyAssigned, "a");

    // The player then struggles on the levels before it and comes back.
    Meet({{5}, {5}});
    // Progress 6 with the active index still at 2 makes this a replay. Computed afresh, the
    // average would be 5 and the key "c", so "a" shows that the stored key wins.
    ChapterProgressionService::ProgressionData()->currentLevelProgress = 6;
    DynamicDifficultyState::ConfigureForLevel();
    EXPECT_EQ(CalculateDifficultyForCurrentLevelQry::Execute(), "a");
}

TEST_F(DynamicDifficultyTest, WithoutRangesEveryLevelTakesTheDefault) {
    config->difficultyLevelRanges.clear();
    // No past levels are recorded here, so the default does not depend on a filled window.
    StartLevel(7);
    EXPECT_EQ(RecordOf(7).difficultyAssigned, "default");
}

TEST_F(DynamicDifficultyTest, ALevelOutsideEveryRangeIsGivenNothing) {
    // A maxLevel of 3 serves indices 0 and 1 only, so index 2 is already outside and does not even
    // get the default.
    UseOneRange(0, /*maxLevel=*/3);
    StartLevel(2);
    EXPECT_EQ(CalculateDifficultyForCurrentLevelQry::Execute(), std::nullopt);
}

TEST_F(DynamicDifficultyTest, ARangeWithMaxLevelTenServesIndicesUpToEight) {
    DynamicDifficultyLevelRangeContainer first;
    first.maxLevel = 10;
    DynamicDifficultyLevelRangeContainer rest;
    rest.maxLevel = -1;
    config->difficultyLevelRanges = {first, rest};
    // The addresses are compared, so FindRange has to return the element inside the configuration
    // and not a copy. Index 8 is level number 9, below the maxLevel of 10; index 9 is number 10
    // and goes to the next range.
    EXPECT_EQ(DynamicDifficultyState::FindRange(*config, 0), &config->difficultyLevelRanges[0]);
    EXPECT_EQ(DynamicDifficultyState::FindRange(*config, 8), &config->difficultyLevelRanges[0]);
    EXPECT_EQ(DynamicDifficultyState::FindRange(*config, 9), &config->difficultyLevelRanges[1]);
}

TEST_F(DynamicDifficultyTest, ALevelWithoutEntriesHasNoKeyAndGetsNoRecordFromIt) {
    UseOneRange(0);
    LevelState::ActiveLevelIndex = 3;
    LevelState::SetActiveLevel(std::make_shared<LevelDataModel>());
    // Only the query runs here, without ConfigureForLevel, so the missing record shows that asking
    // for a key does not create one.
    EXPECT_EQ(CalculateDifficultyForCurrentLevelQry::Execute(), std::nullopt);
    EXPECT_FALSE(ChapterProgressionService::ProgressionData()->encounteredLevelsData.contains(3));
}

TEST_F(DynamicDifficultyTest, TheStartMovesTheWindowAndSavesIt) {
    UseOneRange(3);
    StartLevel(7);
    // The window holds the three levels before the active one, 4, 5 and 6, so it starts at 7 - 3 =
    // 4.
    EXPECT_EQ(DynamicDifficultyProgressionService::ProgressionData()->levelAttemptsProgression->rollingLevelIndex, 4);
    // The file is looked for after a frame, so a save put off until the frame runs passes as well.
    StepFrame();
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "dynamic-difficulty" / "dynamic-difficulty.json"));

    // 1 - 3 would be -2; the start of the window is held at 0.
    StartLevel(1);
    EXPECT_EQ(DynamicDifficultyProgressionService::ProgressionData()->levelAttemptsProgression->rollingLevelIndex, 0);
}

TEST_F(DynamicDifficultyTest, ALevelBeyondTheNextOneLeavesTheWindow) {
    UseOneRange(3);
    StartLevel(7);
    // Progress is still 7, so index 9 is not the next level to play, and the window stays at 4
    // instead of moving to 9 - 3 = 6.
    LevelState::ActiveLevelIndex = 9;
    DynamicDifficultyState::ConfigureForLevel();
    EXPECT_EQ(DynamicDifficultyProgressionService::ProgressionData()->levelAttemptsProgression->rollingLevelIndex, 4);
}

TEST_F(DynamicDifficultyTest, SwitchedOffItAssignsNothing) {
    config->enabled = false;
    // With the switch on, a window of 0 would give the default key and a record; switched off, the
    // level gets no record at all.
    UseOneRange(0);
    StartLevel(2);
    EXPECT_FALSE(ChapterProgressionService::ProgressionData()->encounteredLevelsData.contains(2));
}

TEST_F(DynamicDifficultyTest, TheLevelsEntryIsFoundIgnoringCase) {
    StartLevel(0);
    const auto entry = GetCurrentLevelDifficultyConfigQry::Execute(std::string("B"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->maxMoves, 15);
    // An empty, an absent and an unknown key all give null; none of them falls back to the entry
    // named "default".
    EXPECT_EQ(GetCurrentLevelDifficultyConfigQry::Execute(std::string("")), nullptr);
    EXPECT_EQ(GetCurrentLevelDifficultyConfigQry::Execute(std::nullopt), nullptr);
    EXPECT_EQ(GetCurrentLevelDifficultyConfigQry::Execute(std::string("z")), nullptr);
}

TEST_F(DynamicDifficultyTest, AFileWithoutItsWindowIsGivenANewOne) {
    auto model = std::make_shared<DynamicDifficultyProgressionDataModel>();
    engine::FromJson(engine::Json::parse(R"({"version": "1", "levelAttemptsProgression": null})"), *model);
    // Has to run after the JSON was read, since the null comes from there. Afterwards the window
    // exists and starts at index 0.
    model->Validate();
    ASSERT_NE(model->levelAttemptsProgression, nullptr);
    EXPECT_EQ(model->levelAttemptsProgression->rollingLevelIndex, 0);
}

}  // namespace
}  // namespace lexiburst
