/*
 * Drives the tutorial's static state through its steps, its completed flag and its word check,
 * then checks the packaged tutorial data. Tests load a tutorial by assigning CurrentTutorialData,
 * and the step index and the flag are static as well, so every call in a test builds on what the
 * earlier ones left. The flag can also come from disk: the save test writes files first and then
 * asks, because the answer is worked out from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "engine/core/reset_registry.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "foundation/start_up/general_progression_service.h"
#include "mechanics/tutorial/finish_tutorial_cmd.h"
#include "mechanics/tutorial/is_valid_tutorial_word_qry.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "tests/mechanics/tutorial/tutorial_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class TutorialStateTest : public test::EngineTest {};

TEST_F(TutorialStateTest, ThreeStepsProgressToTheEndAndFinishTheTutorial) {
    // The default 2 × 2 grid holds four letters, so "burst" loses its last one and "cat" gets an
    // 'e' as filler. That does no harm here, as only the target words are compared.
    TutorialState::CurrentTutorialData = test::MakeTutorial({"cat", "play", "burst"});
    TutorialState::ConfigureForTutorial();
    EXPECT_FALSE(TutorialState::HasCompletedTutorial());
    EXPECT_EQ(TutorialState::CurrentTutorialStepData()->targetWord, "cat");

    EXPECT_FALSE(TutorialState::ProgressTutorialStep());
    EXPECT_EQ(TutorialState::CurrentTutorialStepData()->targetWord, "play");
    EXPECT_FALSE(TutorialState::ProgressTutorialStep());
    EXPECT_EQ(TutorialState::CurrentTutorialStepData()->targetWord, "burst");
    // Only the call that leaves the last step returns true: three steps give false, false, true.
    EXPECT_TRUE(TutorialState::ProgressTutorialStep());

    EXPECT_EQ(TutorialState::CurrentTutorialData, nullptr);
    EXPECT_EQ(TutorialState::CurrentTutorialStepData(), nullptr);
    EXPECT_TRUE(TutorialState::HasCompletedTutorial());
}

TEST_F(TutorialStateTest, TheCompletedFlagIsWrittenToTheGeneralSaveAtOnce) {
    TutorialState::SetHasCompletedTutorial(true);
    // No frame is stepped and no save is asked for before this read, so the setter itself must
    // have written the file.
    const auto saved = engine::Storage::ReadFile(dataDir() / "general" / "general-progression.json");
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(engine::ParseJson(*saved).at("hasCompletedTutorial").get<bool>());
}

TEST_F(TutorialStateTest, ALostGeneralSaveDoesNotPlayTheTutorialAgainForAPlayerPastIt) {
    struct Case {
        std::string general;  // none: no file
        std::string chapters;
        std::string levels;
        bool past;
    };
    // An empty text means that file is not written. Each of the first four rows holds just one
    // piece of evidence: a level count of 4, a completed level 0, or a session at levelIdx 2. The
    // last row has both files, but level 0 is not completed and levelIdx is 0, which proves
    // nothing.
    const Case cases[] = {
        {"{broken", R"({"currentLevelProgress": 4, "totalLevelProgress": 4})", "", true},
        {"{}", R"({"currentLevelProgress": 4, "totalLevelProgress": 4})", "", true},
        {"", R"({"encounteredLevelsData": {"0": {"completed": true}}})", "", true},
        {"{broken", "", R"({"sessionLevelProgression": {"levelIdx": 2, "levelName": "level-3"}})", true},
        // Nothing says the player went past it: a new player.
        {"{broken", "", "", false},
        {"{}", R"({"encounteredLevelsData": {"0": {"completed": false}}})",
         R"({"sessionLevelProgression": {"levelIdx": 0, "levelName": "level-1"}})", false},
    };
    for (const auto& c : cases) {
        // Each case starts like a fresh launch: state in memory is reset and the last case's files
        // go, so that neither can answer for the files written below.
        engine::ResetRegistry::ResetAll();
        std::filesystem::remove_all(dataDir());
        const auto write = [&](const char* relative, const std::string& text) {
            if (!text.empty()) engine::Storage::WriteFileAtomic(dataDir() / relative, text);
        };
        write("general/general-progression.json", c.general);
        write("chapter-progression/chapter-progression.json", c.chapters);
        write("level-progression/level-progression.json", c.levels);
        EXPECT_EQ(TutorialState::HasCompletedTutorial(), c.past) << c.general << " / " << c.chapters << " / " << c.levels;
        // The answer must also reach the disk. In the third case there was no general file at all,
        // so this save has to create it.
        GeneralProgressionService::ProgressionService().SaveIfNeeded();
        const auto saved = engine::Storage::ReadFile(dataDir() / "general" / "general-progression.json");
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(engine::ParseJson(*saved).value("hasCompletedTutorial", false), c.past) << "repaired on disk";
    }
}

TEST_F(TutorialStateTest, FinishingWithoutALoadedTutorialChangesNothing) {
    TutorialState::ConfigureForTutorial();
    FinishTutorialCmd::Execute();
    EXPECT_FALSE(TutorialState::HasCompletedTutorial());
}

TEST_F(TutorialStateTest, TheTargetWordIsAcceptedWhateverItsCase) {
    EXPECT_FALSE(IsValidTutorialWordQry::Execute("stone")) << "no tutorial, no word";
    TutorialState::CurrentTutorialData = test::MakeTutorial({"stone"});
    // "tones" has the right letters in the wrong order, "ston" is a prefix and "stones" an
    // extension, so neither a letter count nor a prefix match would pass.
    const std::pair<const char*, bool> cases[] = {
        {"stone", true}, {"STONE", true}, {"StOnE", true}, {"ston", false}, {"stones", false}, {"", false},
        {"tones", false},
    };
    for (const auto& [word, accepted] : cases) EXPECT_EQ(IsValidTutorialWordQry::Execute(word), accepted) << word;
    // With one step the valid index is 0, so 1 is just past the end and the query must answer
    // false instead of reading a step there.
    TutorialState::CurrentTutorialStepIndex = 1;
    EXPECT_FALSE(IsValidTutorialWordQry::Execute("stone")) << "past the last step";
}

// The packaged tutorial: three steps on a 4 × 4 board whose hands trace
// exactly their words through neighbouring cells.
TEST_F(TutorialStateTest, ThePackagedTutorialsHandsSpellTheirWords) {
    const auto json = engine::Resources::LoadJson(TutorialConstants::ConfigFileResourcesPath);
    ASSERT_TRUE(json.has_value());
    const auto tutorial = engine::FromJson<TutorialDataModel>(*json);
    EXPECT_TRUE(tutorial.tileBackEnabled);
    EXPECT_EQ(tutorial.gridSize, (GridSizeDataModel{4, 4}));
    ASSERT_EQ(tutorial.tutorialSteps.size(), 3u);
    // The words must grow by one letter a step: 3, 4, then 5.
    std::size_t length = 3;
    for (const auto& step : tutorial.tutorialSteps) {
        EXPECT_EQ(step->targetWord.size(), length++);
        EXPECT_FALSE(step->stepDescription.empty());
        EXPECT_EQ(step->stepBoard.board.cells.size(), 16u);
        ASSERT_NE(step->ftueHand, nullptr);
        std::string traced;
        std::set<std::pair<int, int>> visited;
        // Points into the path being walked, which does not change during the loop; null marks the
        // first cell, which has no neighbour to compare with.
        const engine::Vector2Int* last = nullptr;
        for (const auto& at : step->ftueHand->pathCellCoordinates) {
            // Here x is the row and y the column, with cells stored row after row: (2, 1) is cell
            // 2 * 4 + 1 = 9.
            const auto& cell = step->stepBoard.board.cells.at(static_cast<std::size_t>(at.x * 4 + at.y));
            ASSERT_TRUE(cell.has_value());
            EXPECT_EQ(cell->row, at.x);
            EXPECT_EQ(cell->column, at.y);
            traced += cell->letters;
            EXPECT_TRUE(visited.insert({at.x, at.y}).second) << "a cell twice in " << step->targetWord;
            if (last) {
                // The larger of the two distances may be at most 1, so diagonals count: (0, 0) to
                // (1, 1) passes, (0, 0) to (0, 2) does not.
                EXPECT_LE(std::max(std::abs(last->x - at.x), std::abs(last->y - at.y)), 1);
            }
            last = &at;
        }
        EXPECT_EQ(traced, step->targetWord);
    }
}

}  // namespace
}  // namespace lexiburst
