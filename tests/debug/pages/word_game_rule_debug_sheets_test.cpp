/*
 * Covers the debug pages for the word game's rules, both as a table and one by one. SetUp
 * publishes a full set of configs, level state and saves, and keeps shared handles to those the
 * pages edit, so a test can type into a cell and read the result from the record itself. AllPages
 * lists each page with its title and cells; one test walks it to compare layouts, another to check
 * the link order, a third to see that pages go empty when their records are gone. The remaining
 * tests look at number parsing, shared writes, events and saves.
 */
#include "debug/pages/word_game_rule_debug_sheets.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "debug/events/debug_events.h"
#include "debug/pages/roadmap_debug_sheet_page.h"
#include "debug/sheet/scene_debug_sheets.h"
#include "engine/ui/input_field.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/events/engine_event_manager.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "round/difficulty/dynamic_difficulty_progression_service.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using K = DebugCellKind;
using Cells = std::vector<test::ShownCell>;

// The running game as the rule pages see it: every record present.
class WordGameRuleDebugSheetsTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();
        settings = std::make_shared<GameSettingsConfigDataModel>();
        word = std::make_shared<WordGameConfigDataModel>();
        // The parts are created one by one because the pages need them present: with a part set to
        // null, its page shows no cells, as a later test checks.
        word->clearAxesConfig = std::make_shared<ClearAxesConfigDataModel>();
        word->clearAroundConfig = std::make_shared<ClearAroundConfigDataModel>();
        word->clearDiagonalConfig = std::make_shared<ClearDiagonalConfigDataModel>();
        word->clearFullBoardConfig = std::make_shared<ClearFullBoardConfigDataModel>();
        word->boardHintsConfig = std::make_shared<BoardHintsConfigDataModel>();
        word->missionContributionConfig = std::make_shared<MissionContributionConfigDataModel>();
        word->playedWordInputConfig = std::make_shared<PlayedWordInputConfigDataModel>();
        settings->wordGameConfig = word;
        settings->dynamicDifficultyConfig = std::make_shared<DynamicDifficultyConfigDataModel>();
        // Must be on for the difficulty page to show cells; switching it off empties the page just
        // as a missing config does.
        settings->dynamicDifficultyConfig->enabled = true;
        GameSettingsConfigState::SetConfig(settings);

        level = std::make_shared<LevelDataModel>();
        LevelState::SetActiveLevel(level);
        // Counted from 0, while the page's texts count from 1, so index 4 appears there as "for
        // lvl 5".
        LevelState::ActiveLevelIndex = 4;
        LevelMovesState::SetMoves(7);

        // The difficulty page takes its labels from here: 3 attempts, 21 moves, an average of 2.5
        // and "hard". The record has to sit under key 4, the active level's index, or the page
        // finds none and stays empty.
        auto encountered = std::make_shared<EncounteredLevelProgressionDataModel>();
        encountered->attempts = 3;
        encountered->maxMoves = 21;
        encountered->dynamicDifficultyData->averageAttemptsWhenAssigned = 2.5f;
        encountered->dynamicDifficultyData->difficultyAssigned = "hard";
        ChapterProgressionService::ProgressionData()->encounteredLevelsData[4] = encountered;
        DynamicDifficultyProgressionService::ProgressionData()->levelAttemptsProgression->rollingLevelIndex = 2;

        auto powerups = std::make_shared<PowerupsConfigDataModel>();
        powerups->enabled = true;
        powerups->boardBlastPowerupConfig = std::make_shared<BoardBlastPowerupConfigDataModel>();
        // The ID ties a powerup's config to its save and is also the text of its label on the
        // page.
        powerups->boardBlastPowerupConfig->powerupID = "board_blast";
        powerups->findTheWordPowerupConfig = std::make_shared<FindTheWordPowerupConfigDataModel>();
        powerups->findTheWordPowerupConfig->powerupID = "find_the_word";
        PowerupsConfigState::SetConfig(powerups);
        // The two amounts differ, so a page that mixed up the saves would show 5 where 2 is
        // expected.
        PowerupsProgressionState::GetPowerupSaveData("board_blast")->amountOwned = 2;
        PowerupsProgressionState::GetPowerupSaveData("find_the_word")->amountOwned = 5;
        // Lets the setup settle first. The powerup test later requires that no save is pending
        // before it types.
        StepFrame();
    }
    // Makes a new sheet on each call and points the sheet member at it. The tests finish with a
    // returned page before they open the next, and the tests that tap by name use the member.
    template <typename P>
    DebugPageBase& Open() {
        sheet = test::MakeSheet();
        sheet->Initialize<P>();
        StepFrame();
        return *sheet->CurrentPage();
    }

    // Handles to the same objects that were published, not copies. Changing a field here changes
    // what the pages see, and what a page writes can be read here.
    std::shared_ptr<GameSettingsConfigDataModel> settings;
    std::shared_ptr<WordGameConfigDataModel> word;
    std::shared_ptr<LevelDataModel> level;
    DebugSheet* sheet = nullptr;
};

// One row of the page table: how to open a page and what must then be on it.
struct PageCase {
    std::string title;
    std::function<void(DebugSheet&)> open;
    Cells cells;
};

// Turns a page type, which is fixed at compile time, into a function value, so that pages of
// different types fit into one list and can be opened in a loop.
template <typename P>
std::function<void(DebugSheet&)> Page() {
    return [](DebugSheet& sheet) { sheet.Initialize<P>(); };
}

// The order of the rows is itself checked, since it must match the order of the links on the first
// page. The label texts with numbers in them depend on the values set in SetUp.
std::vector<PageCase> AllPages() {
    return {
        {"Moves Config", Page<WordGameMovesConfigDebugSheet>(),
         {{K::Switch, "Moves Decrement Forgiveness Enabled", ""},
          {K::InputField, "MoveForgivenessWordLength", "MoveForgivenessWordLength"},
          {K::InputField, "Set Moves Left", "Set Moves Left"}}},
        {"Axes Clear", Page<WordGameAxesClearDebugSheet>(),
         {{K::Switch, "Clear Vertical Axis Enabled", ""},
          {K::Switch, "Clear Horizontal Axis Enabled", ""},
          {K::InputField, "Required Word Length For Vertical Clear", "Required Word Length For Vertical Clear"},
          {K::InputField, "Required Word Length For Horizontal Clear", "Required Word Length For Horizontal Clear"},
          {K::Switch, "Clear Axes From Start Tile", ""},
          {K::Switch, "Clear Axes From End Tile", ""}}},
        {"360 Clear Tiles", Page<WordGame360ClearDebugSheet>(),
         {{K::Switch, "Clear Around Tiles Enabled", ""},
          {K::InputField, "Required Word Length For Around Tile Clear", "Required Word Length For Around Tile Clear"},
          {K::Switch, "Clear Around Tiles From All In Path", ""},
          {K::Switch, "Clear 360 Tiles From Start Tile", ""},
          {K::Switch, "Clear 360 Tiles From End Tile", ""}}},
        {"Diagonal Clear", Page<WordGameDiagonalClearDebugSheet>(),
         {{K::Switch, "Clear Diagonal Enabled", ""},
          {K::InputField, "Required Word Length For Diagonal Clear", "Required Word Length For Diagonal Clear"}}},
        {"Full Board Clear", Page<WordGameFullBoardClearDebugSheet>(),
         {{K::Switch, "Clear Full Board Enabled", ""},
          {K::InputField, "Required Word Length For Full Board Clear", "Required Word Length For Full Board Clear"}}},
        {"Word Hints", Page<WordGameWordHintsDebugSheet>(),
         {{K::Switch, "Word Hints Enabled", ""},
          {K::InputField, "Delay Before Hint", "Delay Before Hint"},
          {K::InputField, "Delay Between Hint Pulses", "Delay Between Hint Pulses"},
          {K::InputField, "Delay Between Tiles", "Delay Between Tiles"},
          {K::InputField, "Max Tiles To Hint", "Max Tiles To Hint"},
          {K::InputField, "Max Word Length", "Max Word Length"}}},
        {"Mission Contribution", Page<WordGameMissionContributionDebugSheet>(),
         {{K::Switch, "All Mission Instances Contribute", ""}, {K::Switch, "Extra Clears Contribute", ""}}},
        {"Played Word Input", Page<WordGamePlayedWordInputDebugSheet>(),
         {{K::Switch, "Enabled", ""},
          {K::Switch, "onlyAllowWordsOnBoard", ""},
          {K::Switch, "onlyAllowCorrectTilePaths", ""}}},
        {"Dynamic Difficulty", Page<WordGameDynamicDifficultyDebugSheet>(),
         {{K::Switch, "Enabled", ""},
          {K::Label, "Current Level Attempts: 3", ""},
          {K::Label, "Moves Assigned For Current Level: 21",
           "This value should never change once assigned/you've seen the level/opened the level."},
          {K::Label, "Average Attempts: 2.5", "for lvl 5 when difficulty assigned"},
          {K::Label, "Assigned Difficulty: hard", "for lvl 5"},
          {K::Label, "Rolling Level Index: 2", "Current lvl - rolling is used for movingAverageLevels"}}},
        {"Powerups", Page<WordGamePowerupsDebugSheet>(),
         {{K::Label, "board_blast", ""},
          {K::InputField, "Amount Owned", "Amount Owned"},
          {K::Label, "", ""},
          {K::Label, "find_the_word", ""},
          {K::InputField, "Amount Owned", "Amount Owned"},
          {K::Label, "", ""}}},
        {"Combo", Page<WordGameComboDebugSheet>(),
         {{K::Button, "Start Neon Blue Effect", ""},
          {K::Button, "Start Electric Purple Effect", ""},
          {K::Button, "Start Fire Effect", ""},
          {K::Button, "Turn Off Effects", ""}}},
    };
}

TEST_F(WordGameRuleDebugSheetsTest, EachPagesTitleAndCellsInOrder) {
    for (const PageCase& c : AllPages()) {
        // A fresh sheet for each row, so that the current page is the row's own and not one
        // stacked on an earlier page.
        sheet = test::MakeSheet();
        c.open(*sheet);
        StepFrame();
        EXPECT_EQ(test::TitleShown(*sheet), c.title);
        test::ExpectCells(*sheet->CurrentPage(), c.cells);
    }
}

TEST_F(WordGameRuleDebugSheetsTest, TheFirstPagesLinksOpenTheirPagesInOrder) {
    DebugPageBase& first = Open<WordGameDebugSheet>();
    std::vector<std::string> titles;
    // Taken before the loop, while the first page is the current one. The links begin at cell 4;
    // the eleven pages of the table and the roadmap page make twelve, so they must fill cells 4 to
    // 15 exactly.
    const std::size_t links = first.Cells().size();
    for (std::size_t i = 4; i < links; ++i) {
        sheet->CurrentPage()->Press(i);
        StepFrame();
        titles.push_back(test::TitleShown(*sheet));
        // Returns to the first page. Without it the next press would land on a cell of the page
        // just opened.
        sheet->PopPage();
    }
    std::vector<std::string> expected;
    for (const PageCase& c : AllPages()) expected.push_back(c.title);
    // The roadmap page has its own test file and is no row of the table, but its link stands last
    // on the first page.
    expected.push_back("Roadmap");
    EXPECT_EQ(titles, expected);
}

TEST_F(WordGameRuleDebugSheetsTest, APageWhoseRecordIsAbsentShowsNoCells) {
    // What the packaged configuration leaves out, and what a game between
    // levels lacks.
    LevelState::SetActiveLevel(nullptr);
    word->clearAxesConfig = nullptr;
    word->clearAroundConfig = nullptr;
    word->clearDiagonalConfig = nullptr;
    word->clearFullBoardConfig = nullptr;
    word->boardHintsConfig = nullptr;
    word->missionContributionConfig = nullptr;
    word->playedWordInputConfig = nullptr;
    // This config and the powerups' are kept and switched off, where the ones above are removed.
    // Both ways must leave the page empty.
    settings->dynamicDifficultyConfig->enabled = false;
    PowerupsConfigState::GetPowerupsData()->enabled = false;
    for (const PageCase& c : AllPages()) {
        // The combo page reads none of these records; its four buttons are there regardless.
        if (c.title == "Combo") continue;
        sheet = test::MakeSheet();
        c.open(*sheet);
        StepFrame();
        EXPECT_TRUE(sheet->CurrentPage()->Cells().empty()) << c.title;
    }
}

// Takes away one thing after another and opens a new page each time: first the saved record of the
// level, then the difficulty config, and last the whole settings object, which the axes page has
// to survive too.
TEST_F(WordGameRuleDebugSheetsTest, TheDifficultyPageIsEmptyWithoutTheConfigOrTheLevelsRecord) {
    // Key 4 is the active level's index. The difficulty config is still enabled at this point, so
    // the empty page can be due to nothing but the missing record.
    ChapterProgressionService::ProgressionData()->encounteredLevelsData.erase(4);
    EXPECT_TRUE(Open<WordGameDynamicDifficultyDebugSheet>().Cells().empty());
    settings->dynamicDifficultyConfig = nullptr;
    EXPECT_TRUE(Open<WordGameDynamicDifficultyDebugSheet>().Cells().empty());
    GameSettingsConfigState::SetConfig(nullptr);
    EXPECT_TRUE(Open<WordGameAxesClearDebugSheet>().Cells().empty());
}

TEST_F(WordGameRuleDebugSheetsTest, WholeNumberInputsRefuseFractionsWhileDecimalInputsTakeThem) {
    DebugPageBase& page = Open<WordGameWordHintsDebugSheet>();
    // Cell 1 is a delay and takes decimals, cell 4 is a count of tiles and does not. SetUp leaves
    // the hints config as constructed, so the 10 and the 3 are its default values.
    EXPECT_EQ(page.Cells()[1].inputField->text(), "10");
    EXPECT_EQ(page.Cells()[4].inputField->text(), "3");
    page.Type(4, "2.5");
    page.Type(1, "2.5");
    // The same text "2.5" went into both cells. The count keeps its 3 and isn't cut down to 2.
    EXPECT_EQ(word->boardHintsConfig->maxTilesToHint, 3);
    EXPECT_EQ(word->boardHintsConfig->delayBeforeHint, 2.5f);
    // Text that is no number leaves the delay at the 2.5 typed before.
    page.Type(1, "soon");
    page.Type(5, "6");
    EXPECT_EQ(word->boardHintsConfig->delayBeforeHint, 2.5f);
    EXPECT_EQ(word->boardHintsConfig->maxWordLength, 6);
}

TEST_F(WordGameRuleDebugSheetsTest, SwitchesAndInputsWriteTheSharedRecordsInMemory) {
    DebugPageBase& axes = Open<WordGameAxesClearDebugSheet>();
    // Cell 1 is the horizontal switch and cell 2 the length for the vertical clear, so a page that
    // crossed the two axes would be caught.
    axes.Press(1);
    axes.Type(2, "6");
    EXPECT_TRUE(word->clearAxesConfig->clearHorizontalAxisEnabled);
    EXPECT_EQ(word->clearAxesConfig->clearVerticalAxisRequiredWordLength, 6);
    DebugPageBase& around = Open<WordGame360ClearDebugSheet>();
    around.Press(0);
    EXPECT_TRUE(word->clearAroundConfig->enabled);
    DebugPageBase& moves = Open<WordGameMovesConfigDebugSheet>();
    moves.Press(0);
    moves.Type(1, "4");
    // The forgiveness settings belong to the active level and not to the word game's config, so
    // they are read from the level handle.
    EXPECT_TRUE(level->moveDecrementForgivenessIfWordAboveLength);
    EXPECT_EQ(level->moveDecrementForgivenessWordLength, 4);
    DebugPageBase& difficulty = Open<WordGameDynamicDifficultyDebugSheet>();
    difficulty.Press(0);
    // SetUp had it enabled, so one press turns it off. The other switches pressed in this test go
    // the other way.
    EXPECT_FALSE(settings->dynamicDifficultyConfig->enabled);
}

TEST_F(WordGameRuleDebugSheetsTest, SetMovesLeftSetsTheMovesAndANonNumberSetsTheCurrentValueAgain) {
    DebugPageBase& page = Open<WordGameMovesConfigDebugSheet>();
    EXPECT_EQ(page.Cells()[2].inputField->text(), "7");
    int modified = 0;
    // Subscribed after the page is open, so the count covers the two typed values alone.
    engine::Subscription moves = GameEvents::MovesModified.Add([&modified] { ++modified; });
    page.Type(2, "3");
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 3);
    page.Type(2, "x");
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 3);
    // The "x" leaves the moves at 3 but still sets them, and that raises the second event.
    EXPECT_EQ(modified, 2);
}

TEST_F(WordGameRuleDebugSheetsTest, ThePowerupAmountChangesOnlyItsOwnSaveAndAsksForASave) {
    DebugPageBase& page = Open<WordGamePowerupsDebugSheet>();
    EXPECT_EQ(page.Cells()[1].inputField->text(), "2");
    EXPECT_EQ(page.Cells()[4].inputField->text(), "5");
    auto& service = PowerupsProgressionService::ProgressionService();
    ASSERT_FALSE(service.SavePending());
    // Each powerup takes three cells: its name, its amount and an empty label. The second amount
    // is therefore cell 3 + 1 = 4, and the first is cell 1.
    page.Type(4, "12");
    EXPECT_EQ(PowerupsProgressionState::GetPowerupSaveData("find_the_word")->amountOwned, 12);
    // The amounts are told apart by the powerup's own save, although both input cells carry the
    // same caption.
    EXPECT_EQ(PowerupsProgressionState::GetPowerupSaveData("board_blast")->amountOwned, 2);
    EXPECT_TRUE(service.SavePending());
    page.Type(4, "lots");
    EXPECT_EQ(PowerupsProgressionState::GetPowerupSaveData("find_the_word")->amountOwned, 12);
}

TEST_F(WordGameRuleDebugSheetsTest, TheComboButtonsHideTheSheetWithoutAComboDisplay) {
    int hides = 0;
    engine::Subscription hidden = DebugEvents::HideDebugSheet.Add([&hides] { ++hides; });
    Open<WordGameComboDebugSheet>();
    // Taps go by object name, which is the button's text without its spaces. No combo display is
    // set up here, so the test also shows that the buttons work without one.
    for (const char* cell : {"StartNeonBlueEffect", "StartElectricPurpleEffect", "StartFireEffect", "TurnOffEffects"})
        test::Tap(*sheet, cell);
    // One hide for each button, including the one that turns the effects off.
    EXPECT_EQ(hides, 4);
}

}  // namespace
}  // namespace lexiburst
