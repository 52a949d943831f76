/*
 * Reads level and chapter models from JSON text and checks the members that result, from a text
 * that gives little more than a name to one that fills every section. The full level is also
 * written out and read again, so that reading and writing are shown to agree. One test leaves JSON
 * aside and builds the saved progress of a target from the target itself. The tests share no
 * state; each makes its own models.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "round/level/level_data_model.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class LevelDataModelTest : public test::EngineTest {};

TEST_F(LevelDataModelTest, ALevelReadFromATextWithoutMembersTakesEveryDefault) {
    LevelDataModel level;
    // Only the name is given, so every other value checked below comes from the model's defaults
    // and not from the text.
    ASSERT_TRUE(engine::FromJsonText(R"({"name": "empty"})", level));
    EXPECT_EQ(level.name, "empty");
    EXPECT_FALSE(level.enabled);
    EXPECT_EQ(level.maxMoves, 0);
    EXPECT_EQ(level.dynamicDifficultyConfig, nullptr);
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument
    // in two.
    EXPECT_EQ(level.gridSize, (GridSizeDataModel{0, 0}));
    EXPECT_FALSE(level.startingBoard);
    EXPECT_EQ(level.invisibleHandConfig, nullptr);
    EXPECT_EQ(level.difficultyTag, nullptr);
    // The list is unset rather than empty, so code that reads a level has to test it before
    // dereferencing it.
    EXPECT_FALSE(level.targets);
    EXPECT_EQ(level.levelConstraints, nullptr);
    EXPECT_FALSE(level.rewards);
    EXPECT_FALSE(level.moveDecrementForgivenessIfWordAboveLength);
    // The three word lengths default to 5, 3 and 8, so leaving them zero-initialised would not do.
    EXPECT_EQ(level.moveDecrementForgivenessWordLength, 5);
    EXPECT_EQ(level.levelMinWordLength, 3);
    EXPECT_EQ(level.levelMaxWordLength, 8);
    EXPECT_EQ(level.boardHintsConfig, nullptr);
    EXPECT_EQ(level.mechanicsEnabled, nullptr);
}

TEST_F(LevelDataModelTest, AFullLevelReadsEverySectionAndKeepsTheRewardsOrder) {
    LevelDataModel level;
    // Values such as maxMoves 18 and levelMaxWordLength 7 differ from the defaults of 0 and 8, so
    // a member that reading skips cannot pass by accident.
    ASSERT_TRUE(engine::FromJsonText(R"({
        "enabled": true, "version": "3", "name": "level-7", "maxMoves": 18,
        "dynamicDifficultyConfig": {"levelDifficulties": [{"key": "hard", "maxMoves": 14, "movesPerStar": 2}]},
        "gridSize": {"rows": 2, "cols": 2},
        "startingBoard": {"board": {"cells": [
            {"row": 0, "column": 0, "letters": "a", "tileMechanics": {"Ice": 2, "Box": 1}},
            null,
            {"row": 1, "column": 0, "forceNullTileData": true, "cellMechanics": {"Blocked": 1}},
            {"row": 1, "column": 1, "letters": "qu", "locked": true, "blocksFallingTiles": true}]}},
        "invisibleHandConfig": {"maxGoalLettersOnBoard": 4, "ruleOrder": ["WR2"],
            "rules": [{"enabled": true, "id": "WR2", "thresholds": [3, 4], "characterWeights": "e5a3"}]},
        "difficultyTag": {"difficultyTag": "level_difficulty_hard"},
        "targets": [{"enabled": true, "targetType": "Letter", "targetValue": "e", "value": 5, "wordLength": 0}],
        "levelConstraints": {"constraintDescription": "No e", "constraints": {"bannedLetters": "{}"}},
        "rewards": {"zeta": "1", "alpha": "coins:25"},
        "moveDecrementForgivenessIfWordAboveLength": true, "moveDecrementForgivenessWordLength": 6,
        "levelMinWordLength": 4, "levelMaxWordLength": 7,
        "boardHintsConfig": {"startingHintEnabled": true, "startingHintCellPath": [{"x": 1, "y": 0}, {"x": 0, "y": 0}]},
        "mechanicsEnabled": {"mechanicTypes": [{"mechanicType": "ice"}, {"mechanicType": "box", "spawnEnabled": false}]}
    })", level));
    EXPECT_EQ(level.maxMoves, 18);
    ASSERT_TRUE(level.dynamicDifficultyConfig);
    EXPECT_EQ(level.dynamicDifficultyConfig->levelDifficulties.at(0).movesPerStar, 2);
    EXPECT_EQ(level.gridSize, (GridSizeDataModel{2, 2}));

    // A null entry is a position without a configured cell, and keeps its place.
    ASSERT_TRUE(level.startingBoard);
    // With two columns the entries line up as row * 2 + column: the cell at row 1, column 0 is
    // index 2, and the null at index 1 stands for row 0, column 1.
    const auto& cells = level.startingBoard->board.cells;
    ASSERT_EQ(cells.size(), 4u);
    // An ASSERT ends the test when a cell is missing, which keeps the dereferences below from
    // running on null.
    ASSERT_TRUE(cells[0] && cells[2] && cells[3]);
    EXPECT_FALSE(cells[1]);
    // A map sorted by key would put Box first, so this fails if the order of the text is lost.
    EXPECT_EQ(cells[0]->tileMechanics.begin()->first, "Ice");  // file order
    EXPECT_TRUE(cells[2]->forceNullTileData);
    EXPECT_EQ(cells[2]->cellMechanics.at("Blocked"), 1);
    EXPECT_EQ(cells[3]->letters, "qu");
    EXPECT_TRUE(cells[3]->locked && cells[3]->blocksFallingTiles);

    ASSERT_TRUE(level.invisibleHandConfig);
    EXPECT_EQ(level.invisibleHandConfig->maxGoalLettersOnBoard, 4);
    ASSERT_EQ(level.invisibleHandConfig->rules.size(), 1u);
    EXPECT_EQ(level.invisibleHandConfig->rules[0]->thresholds, (std::vector<int>{3, 4}));
    EXPECT_EQ(level.difficultyTag->difficultyTag, "level_difficulty_hard");
    ASSERT_TRUE(level.targets);
    EXPECT_EQ((*level.targets)[0]->targetValue, "e");
    EXPECT_EQ(level.levelConstraints->constraintDescription, "No e");
    ASSERT_TRUE(level.rewards);
    // The text lists zeta before alpha, against the alphabet, so a sorted container would fail
    // here. Lookup by key still works, as the next line shows.
    EXPECT_EQ(level.rewards->begin()->first, "zeta");
    EXPECT_EQ(level.rewards->at("alpha"), "coins:25");
    EXPECT_TRUE(level.moveDecrementForgivenessIfWordAboveLength);
    EXPECT_EQ(level.levelMaxWordLength, 7);
    ASSERT_TRUE(level.boardHintsConfig);
    // Each point becomes a pair of x, then y, so {"x": 1, "y": 0} reads as {1, 0}, and the points
    // keep the order of the path.
    EXPECT_EQ(level.boardHintsConfig->startingHintCellPath, (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}}));
    ASSERT_TRUE(level.mechanicsEnabled);
    // The ice entry leaves spawnEnabled out and reads as true; box turns it off explicitly.
    EXPECT_TRUE(level.mechanicsEnabled->mechanicTypes[0].spawnEnabled);
    EXPECT_FALSE(level.mechanicsEnabled->mechanicTypes[1].spawnEnabled);

    // What is written reads back the same.
    LevelDataModel again;
    ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(level), again));
    // Comparing the texts avoids the need for an equality operator on the model. Both come from
    // the same writer, so this shows that reading and writing agree, while the checks above show
    // that the values are right.
    EXPECT_EQ(engine::ToJsonText(again), engine::ToJsonText(level));
}

TEST_F(LevelDataModelTest, ATargetBecomesItsSavedProgressAtZero) {
    LevelTargetDataModel target;
    target.targetType = "Letter";
    target.targetValue = "k";
    target.value = 4;
    // The constructor takes over the type, the letter and the goal of 4, and adds a progress
    // counter of its own that starts at 0.
    const ProgressionLevelTargetDataModel progress(target);
    EXPECT_EQ(progress.value, 4);
    EXPECT_EQ(progress.progress, 0);
    EXPECT_EQ(progress.targetType, "Letter");
    EXPECT_EQ(progress.targetValue, "k");
}

TEST_F(LevelDataModelTest, AChapterCollectionReadsItsChaptersAndLevels) {
    ChapterCollectionDataModel collection;
    ASSERT_TRUE(engine::FromJsonText(R"({"chapters": [
        {"chapterName": "Meadow", "levelCollection": {"levels": [{"name": "1"}, {"name": "2"}]}}]})",
                                     collection));
    ASSERT_EQ(collection.chapters.size(), 1u);
    EXPECT_EQ(collection.chapters[0]->chapterName, "Meadow");
    ASSERT_EQ(collection.chapters[0]->levelCollection.levels.size(), 2u);
    // Levels keep the order of the text, which matters because level progress is an index into
    // this list.
    EXPECT_EQ(collection.chapters[0]->levelCollection.levels[1]->name, "2");
}

}  // namespace
}  // namespace lexiburst
