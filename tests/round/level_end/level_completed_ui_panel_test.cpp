/*
 * Checks the summary that follows a won level: its level number, moves left, word columns and
 * where Continue leads. The fixture puts the popup and the summary on one canvas, and the tests
 * reach the summary through the whole win flow, by running its show command directly, or by
 * pushing it with data of their own. Configuration is installed before the step that reads it, so
 * UseConfig comes first where it is used. The word layout is also checked without opening a panel,
 * through the static WordColumns.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/scoring/level_score_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/progress/roadmap_progression_service.h"
#include "round/config/word_game_config_data_model.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/gameplay_ending/gameplay_success_cmds.h"
#include "round/gameplay_ending/level_end_panel_data.h"
#include "round/level_end/level_completed_ui_panel.h"
#include "round/level_end/level_completion_sequence_ctrl.h"
#include "round/level_end/level_end_popup_completed_ui_panel.h"
#include "tests/board/use_word_game_config.h"
#include "tests/round/level_end/level_end_panels_fixture.h"

namespace lexiburst {
namespace {

std::shared_ptr<PlayedWordDataModel> Word(const std::string& text, int score = 0) {
    auto word = std::make_shared<PlayedWordDataModel>();
    word->word = text;
    word->FinalScore = score;
    return word;
}

class LevelCompletedUIPanelTest : public test::LevelEndPanelsTest {
protected:
    void SetUp() override {
        LevelEndPanelsTest::SetUp();
        popup = test::AddPanel<LevelEndPopupCompletedUIPanel>("Popup", canvas->sceneObject());
        panel = test::AddPanel<LevelCompletedUIPanel>("Completed", canvas->sceneObject());
        engine::SceneObject* object = panel->sceneObject();
        panel->levelNumberText = engine::CreateUIObject("Level", object)->AddComponent<engine::Text>();
        panel->bestWordTodayText = engine::CreateUIObject("BestWord", object)->AddComponent<engine::Text>();
        panel->txtMovesRemaining = engine::CreateUIObject("Moves", object)->AddComponent<engine::Text>();
        panel->continueButton = test::AddButton("Continue", object);
        for (const char* name : {"Column1", "Column2"})
            panel->wordsFoundColumns.emplace_back(
                engine::CreateUIObject(name, object)->AddComponent<engine::Text>());
        // The full win flow passes through the celebration on its way to the summary, so a
        // controller has to exist in the scene even though its visuals are left unset here.
        engine::SceneObject::Create("Celebration")->AddComponent<LevelCompletionSequenceCtrl>();
        test::MakeManager();
    }
    // With surfaceLobbyLevel at 10, continuing from level index 8 stays in gameplay, while index
    // 9, shown to the player as level 10, leads to the menu.
    static void UseConfig(int surfaceLobbyLevel, bool showScore = false, bool orderByPoints = false) {
        auto config = std::make_shared<WordGameConfigDataModel>();
        config->surfaceLobbyLevel = surfaceLobbyLevel;
        config->returnToMenuAfterGameplay = true;
        config->levelCompleteShowWordScore = showScore;
        config->levelCompleteOrderByPoints = orderByPoints;
        test::UseWordGameConfig(config);
    }
    // The missions are completed before the round is ended as a success, so the end state and the
    // reported reason agree.
    void Win() {
        CompleteMissions();
        EndGameplayCmd::Execute(GameEndReason::Success);
    }
    std::string Column(std::size_t i) const { return panel->wordsFoundColumns[i]->text; }

    LevelEndPopupCompletedUIPanel* popup = nullptr;
    LevelCompletedUIPanel* panel = nullptr;
};

TEST_F(LevelCompletedUIPanelTest, AWinShowsThePopupThenAfterItsInterstitialTheSummary) {
    UseConfig(10);
    MakeMoves(3);
    Win();
    EXPECT_EQ(UIManager::Instance()->ActivePanel(), popup);
    // The popup stays up until its ad step is triggered, which is why the test drives that step by
    // hand and then steps the frames the ad's answer needs.
    popup->TriggerAd();
    FinishAds();
    EXPECT_EQ(ads->shown, std::vector<std::string>{"game_end_win"});
    // The celebration opens the summary once its stars have burst.
    EXPECT_TRUE(StepUntil([this] { return UIManager::Instance()->ActivePanel() == panel; }));
    EXPECT_EQ(panel->levelNumberText->text, "LV 1");
    // The round starts with 10 moves and three were made, so 7 are left.
    EXPECT_EQ(panel->txtMovesRemaining->text, "Moves Left: 7");
}

TEST_F(LevelCompletedUIPanelTest, TheLevelNumberCountsFromOne) {
    // The argument is a zero-based index: 2 is the third level and reads "LV 3".
    PlayLevel(2);
    Win();
    ShowLevelCompletedPanelCmd::Execute();
    EXPECT_EQ(panel->levelNumberText->text, "LV 3");
}

TEST_F(LevelCompletedUIPanelTest, FiveWordsInTwoColumnsLongestFirst) {
    // Sorted by length these are quartz (6), stone (5), tide (4), bee (3) and ox (2). They are
    // then dealt in turn across the two columns, so places 0, 2 and 4 land in the first and places
    // 1 and 3 in the second.
    for (const char* word : {"ox", "quartz", "bee", "stone", "tide"}) LevelScoreState::PlayWord(Word(word));
    Win();
    ShowLevelCompletedPanelCmd::Execute();
    EXPECT_EQ(Column(0), "quartz\ntide\nox\n");
    EXPECT_EQ(Column(1), "stone\nbee\n");
}

TEST_F(LevelCompletedUIPanelTest, WordsOfEqualLengthKeepTheirPlayOrder) {
    // Three words of equal length leave the sort nothing to order by, so it has to be stable for
    // the play order to survive.
    const auto columns = LevelCompletedUIPanel::WordColumns({Word("cat"), Word("dog"), Word("ant")}, 1, false, false);
    EXPECT_EQ(columns, std::vector<std::string>{"cat\ndog\nant\n"});
}

TEST_F(LevelCompletedUIPanelTest, ScoresShowLoweredAfterTheWordsAndMayOrderThem) {
    // Length and score run in opposite directions here, so the two orderings cannot be mistaken
    // for each other: quartz is longest with 20 points, ox shortest with 40.
    const std::vector words{Word("quartz", 20), Word("ox", 40), Word("bee", 30)};
    EXPECT_EQ(LevelCompletedUIPanel::WordColumns(words, 1, true, false),
              std::vector<std::string>{"quartz<sub> 20</sub>\nbee<sub> 30</sub>\nox<sub> 40</sub>\n"});
    EXPECT_EQ(LevelCompletedUIPanel::WordColumns(words, 1, true, true),
              std::vector<std::string>{"ox<sub> 40</sub>\nbee<sub> 30</sub>\nquartz<sub> 20</sub>\n"});
    EXPECT_EQ(LevelCompletedUIPanel::WordColumns(words, 1, false, true),
              std::vector<std::string>{"quartz\nbee\nox\n"})
        << "points order the words only where they are shown";
}

struct ContinueCase {
    const char* name;
    int levelIndex;
    GameMode mode;
    bool pendingUnlock;
    const char* scene;
};

void PrintTo(const ContinueCase& c, std::ostream* os) { *os << c.name; }

class ContinueTest : public LevelCompletedUIPanelTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueTest, ContinueGoesOnToTheNextLevelOrBackToTheMenu) {
    UseConfig(10);
    auto data = std::make_shared<LevelCompletedDataModel>();
    data->gameMode = GetParam().mode;
    data->levelIndex = GetParam().levelIndex;
    // A pending unlock overrides the normal route: level index 0 would otherwise go on to gameplay
    // under a lobby level of 10.
    RoadmapProgressionService::ProgressionData()->pendingUnlock = GetParam().pendingUnlock;
    UIManager::Instance()->PushPanel<LevelCompletedUIPanel>(data);
    panel->continueButton->onClick.Raise();
    // No frame is stepped after the press, so both the locking of the panel and the start of the
    // scene load have to happen within the click itself.
    EXPECT_FALSE(panel->PanelInteractive());
    EXPECT_EQ(loads, std::vector<std::string>{GetParam().scene});
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ContinueTest,
    ::testing::Values(ContinueCase{"before_the_lobby_level", 8, GameMode::Level, false, "Lexiburst-Gameplay2D"},
                      ContinueCase{"at_the_lobby_level", 9, GameMode::Level, false, "Lexiburst-MainMenu"},
                      ContinueCase{"custom_level", 0, GameMode::CustomLevel, false, "Lexiburst-MainMenu"},
                      ContinueCase{"pending_roadmap_unlock", 0, GameMode::Level, true, "Lexiburst-MainMenu"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexiburst
