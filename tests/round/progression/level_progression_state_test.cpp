/*
 * Tests how the record of a running round is built, kept and dropped. Save gathers the level name,
 * missions and combo from shared state and the board from a callback, and carries over the round
 * id, coins and revives of the session already there. A failing callback or a triggered game end
 * leaves the stored session as it was. Code that needs the session or its id gets the one cached
 * for a revive when there is one, and otherwise the saved one.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "board/combo/combo_state.h"
#include "board/scoring/level_score_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/level/level_state.h"
#include "round/missions/level_mission_state.h"
#include "round/progression/level_progression_service.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

namespace fs = std::filesystem;

class LevelProgressionStateTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        auto level = std::make_shared<LevelDataModel>();
        level->name = "level_1";
        LevelState::ActiveLevelIndex = 0;
        LevelState::SetActiveLevel(level);
    }

    // A board of one cell, whose letter tells the tests which save a record came from.
    static StartingBoardDataModel OneLetterBoard(const char* letter) {
        StartingBoardDataModel board;
        ConfigCellDataModel cell;
        cell.letters = letter;
        board.board.cells.emplace_back(std::move(cell));
        return board;
    }

    // Reads the bytes on disk rather than what the service holds in memory. A file that is not
    // there gives an empty text.
    std::string SavedText() {
        std::ifstream in(dataDir() / "level-progression" / "level-progression.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::shared_ptr<SessionLevelProgressionDataModel> Session() { return LevelProgressionState::Session(); }
};

TEST_F(LevelProgressionStateTest, ASaveKeepsTheRoundWithItsMissionsAndCarriesTheRoundId) {
    test::AssignMissions({test::Target("wordcontains", "e", 5), test::Target("collectable", "Apple", 3),
                          test::Target("levelscore", "", 200)});
    LevelMissionState::ActiveMissions()[0]->AddProgress(2);
    ComboState::SetCurrentCombo(3);
    ComboState::ChangeActivationState(ComboActivationState::Deactivating);
    ComboState::SetCurrentCombo(3);
    EnsureLevelSessionExistsCmd::Execute();
    const std::string roundId = *GetGameRoundIdQry::Execute();
    ASSERT_EQ(roundId.size(), 36u);
    // Set on the session before the save, so finding them afterwards shows that Save carries these
    // values over and does not start them from zero.
    Session()->coinsSpent = 40;
    Session()->sessionRevives = 1;

    // The board is passed as a callback, so it is built inside Save, where an exception from it
    // can be caught.
    LevelProgressionState::Save([] { return OneLetterBoard("q"); });

    const auto session = Session();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->gameRoundId, roundId);
    EXPECT_EQ(session->coinsSpent, 40);
    EXPECT_EQ(session->sessionRevives, 1);
    EXPECT_EQ(session->levelName, "level_1");
    EXPECT_EQ(session->combo, 3);
    EXPECT_EQ(session->comboActivationState, static_cast<int>(ComboActivationState::Deactivating));
    EXPECT_EQ(session->comboMovesCounter, 0);
    ASSERT_EQ(session->targets.size(), 3u);
    EXPECT_EQ(session->targets[0].targetType, "wordcontains");
    EXPECT_EQ(session->targets[0].targetValue, "e");
    EXPECT_EQ(session->targets[0].progress, 2);
    EXPECT_EQ(session->targets[1].targetType, "collectable");
    EXPECT_EQ(session->targets[1].targetValue, "Apple");
    EXPECT_EQ(session->targets[2].targetType, "levelscore");
    EXPECT_TRUE(session->targets[2].targetValue.empty());
    ASSERT_TRUE(session->board);
    EXPECT_EQ(session->board->board.cells[0]->letters, "q");
    // Save only marks the data as changed; the file is written by a later ForceSave or
    // SaveIfNeeded.
    EXPECT_TRUE(LevelProgressionService::ProgressionService().SavePending());
}

TEST_F(LevelProgressionStateTest, AFailingStepLeavesThePreviousRecordOnDisk) {
    LevelProgressionState::Save([] { return OneLetterBoard("a"); });
    LevelProgressionService::ProgressionService().ForceSave();
    const std::string before = SavedText();
    // Without this check two empty texts would compare equal below and prove nothing.
    ASSERT_NE(before.find("\"letters\":\"a\""), std::string::npos);
    const auto previous = Session();

    log().Clear();
    // The return type is spelled out because a body that only throws would be deduced to return
    // void.
    LevelProgressionState::Save([]() -> StartingBoardDataModel { throw std::runtime_error("no board"); });
    // Would write the file if the failed save had marked a change, which makes the comparison with
    // the old text meaningful.
    LevelProgressionService::ProgressionService().SaveIfNeeded();

    // Compares pointers: the session from before the failure must still be the one in place.
    EXPECT_EQ(Session(), previous);
    EXPECT_EQ(SavedText(), before);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[LX-319][LevelProgressionState][Save] -> no board"));
}

TEST_F(LevelProgressionStateTest, NothingIsSavedOnceTheGameEndIsTriggered) {
    GameplayEndingState::GameEndTriggered = true;
    LevelProgressionState::Save([] { return OneLetterBoard("a"); });
    EXPECT_FALSE(Session());
}

TEST_F(LevelProgressionStateTest, TheRoundIdIsReadFromTheReviveCacheAfterAFailure) {
    // With neither a saved session nor a cached one there is no id to give.
    EXPECT_FALSE(GetGameRoundIdQry::Execute());
    auto cached = SessionLevelProgressionDataModel::CreateNew();
    ReviveState::CachedReviveSessionLevelProgression = cached;
    EXPECT_EQ(GetGameRoundIdQry::Execute(), cached->gameRoundId);

    // A cached round needs no new saved one, and changes to it are not saved.
    EnsureLevelSessionExistsCmd::Execute();
    EXPECT_FALSE(Session());
    const auto [session, service] = GetLevelSessionProgressionEnsuredQry::Execute();
    EXPECT_EQ(session, cached);
    // The null service tells the caller that there is nothing to mark for saving, since the cached
    // session is not the saved one.
    EXPECT_EQ(service, nullptr);
}

TEST_F(LevelProgressionStateTest, TheEnsuredSessionIsTheSavedOneOrANewSavedOne) {
    const auto [created, service] = GetLevelSessionProgressionEnsuredQry::Execute();
    ASSERT_TRUE(created);
    EXPECT_EQ(created, Session());
    EXPECT_EQ(service, &LevelProgressionService::ProgressionService());
    // A second call must find the session the first one made, not make another.
    EXPECT_EQ(GetLevelSessionProgressionEnsuredQry::Execute().first, created);

    // The local pointer still owns the old session after this, but the state no longer holds it.
    LevelProgressionState::ResetSession();
    EXPECT_FALSE(Session());
    EXPECT_TRUE(LevelProgressionService::ProgressionService().SavePending());
}

}  // namespace
}  // namespace lexiburst
