/*
 * Checks how BoardGenerator fills a candidate board: which cells get tiles, where queued and
 * random mechanics land, and which cells are left waiting for letters. The fixture registers a Box
 * config and a fake query object, and tests adjust those shared objects before they fill. A board
 * is built empty or by hand, cloned into a candidate, passed to the generator, and read back
 * together with the generator's own lists. Those lists outlive a single fill.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/generation/board_generator.h"
#include "board/generation/mechanic_spawn_queries.h"
#include "foundation/random/tracked_random.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "tests/mechanics/mechanics_test_helpers.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "mechanics/model/mechanic_components.h"
#include "mechanics/model/reposition_mechanic_components.h"
#include "tests/board/board_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class BoxConfig : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Box; }
};

// Spawn answers with a fixed allowance per board and no random spawns.
class FakeSpawnQueries : public IMechanicSpawnQueries {
public:
    std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> MechanicConfigs() const override { return configs; }
    bool IsSpawnEnabledForLevel(MechanicType) const override { return true; }
    int GetMechanicSpawnAmountAllowed(const BoardMechanicAmountsContainer& amounts, MechanicType type,
                                      const MechanicSpawningConfigDataModel&) const override {
        // What remains is the limit minus the count already on tiles: with maxOnBoard 1 and one
        // Box placed, the answer is 1 - 1 = 0. It turns negative if a board starts above the
        // limit.
        return maxOnBoard - BoardMechanicAmountsContainer::Get(amounts.TileMechanicsOnBoard, type);
    }
    float CalculateMechanicSpawnProbability(MechanicType, const MechanicSpawningConfigDataModel&,
                                            const BoardMechanicAmountsContainer&) const override {
        return probability;
    }
    int CalculateMechanicSpawnValue(MechanicType) const override { return 3; }

    std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> configs;
    int maxOnBoard = 10;
    float probability = 0.0f;
};

class BoardGeneratorFillTest : public test::EngineTest {
protected:
    // Both enabled flags are set so that a test can switch one off and see its effect alone. The
    // members share ownership with what is registered here, so later changes reach the registered
    // objects. Setting Level mode each time also undoes the Tutorial mode that one test chooses.
    void SetUp() override {
        auto* object = engine::SceneObject::Create("BoardGenerator");
        generator = object->AddComponent<BoardGenerator>();
        generator->random = std::make_shared<TrackedRandom>(11);
        box = std::make_shared<BoxConfig>();
        box->enabled = true;
        box->spawnConfig = std::make_shared<MechanicSpawningConfigDataModel>();
        box->spawnConfig->enabled = true;
        test::UseMechanicConfigs({box});
        queries = std::make_shared<FakeSpawnQueries>();
        MechanicSpawnQueries::Set(queries);
        GameState::SetGameMode(GameMode::Level);
    }

    int TilesWith(const BoardDataModel& board, MechanicType type) const {
        int count = 0;
        for (int row = 0; row < board.Rows(); ++row)
            for (int column = 0; column < board.Columns(); ++column) {
                const auto cell = board.GetCell(row, column);
                if (cell->tileData && cell->tileData->tileMechanics().HasMechanic(type)) ++count;
            }
        return count;
    }

    std::shared_ptr<CandidateBoardDataModel> EmptyCandidate(int rows, int columns) {
        return generator->CloneBoardForCandidate(*BoardGenerator::CreateEmptyBoard(rows, columns));
    }

    BoardGenerator* generator = nullptr;
    std::shared_ptr<BoxConfig> box;
    std::shared_ptr<FakeSpawnQueries> queries;
};

TEST_F(BoardGeneratorFillTest, NewTilesHaveNoLettersAndWaitForThem) {
    auto candidate = EmptyCandidate(2, 3);
    generator->FillCandidateBoard(candidate, true);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const auto cell = candidate->board->GetCell(row, column);
            ASSERT_NE(cell->tileData, nullptr);
            EXPECT_FALSE(cell->HasLetterData());
            EXPECT_EQ(cell->tileData->cellData(), cell);
        }
    // A board full of tiles still counts as empty, because no tile holds letter data yet. The
    // waiting list has one entry for each of the 2 x 3 = 6 cells.
    EXPECT_TRUE(candidate->board->IsEmpty());
    EXPECT_EQ(generator->cellsWaitingForValues.size(), 6u);
}

TEST_F(BoardGeneratorFillTest, AQueuedSpawnLandsOnOneTileOnly) {
    // The 2 is not a number of tiles: this single call has to give one Box.
    generator->QueueTileMechanicToGenerate(MechanicType::Box, 2);
    auto candidate = EmptyCandidate(3, 3);
    generator->FillCandidateBoard(candidate, false);
    EXPECT_EQ(TilesWith(*candidate->board, MechanicType::Box), 1);
    // The spawn has to leave both the candidate's queue and the generator's own, otherwise the
    // second fill below could place it again.
    EXPECT_TRUE(candidate->mechanicsQueue.empty());
    EXPECT_TRUE(generator->queuedMechanicsToSpawn.empty());

    // Nothing is left for the next fill.
    auto next = generator->CloneBoardForCandidate(*BoardGenerator::CreateEmptyBoard(2, 2));
    generator->FillCandidateBoard(next, false);
    EXPECT_EQ(TilesWith(*next->board, MechanicType::Box), 0);
}

TEST_F(BoardGeneratorFillTest, TwoQueuedSpawnsStopAtTheBoardsAllowance) {
    // The first spawn is allowed 1 - 0 = 1 place. With that Box counted, the second is allowed 1 -
    // 1 = 0, so it stays in the generator's queue instead of being lost.
    queries->maxOnBoard = 1;
    generator->QueueTileMechanicToGenerate(MechanicType::Box, 1);
    generator->QueueTileMechanicToGenerate(MechanicType::Box, 1);
    auto candidate = EmptyCandidate(3, 3);
    generator->FillCandidateBoard(candidate, false);
    EXPECT_EQ(TilesWith(*candidate->board, MechanicType::Box), 1);
    // The spawn the board had no room for waits for a later fill.
    EXPECT_EQ(generator->queuedMechanicsToSpawn.size(), 1u);
}

TEST_F(BoardGeneratorFillTest, ADisabledSpawnConfigKeepsTheQueue) {
    // The mechanic itself stays enabled and the fake queries still allow spawns for the level, so
    // the spawn config's flag alone holds the queued Box back.
    box->spawnConfig->enabled = false;
    generator->QueueTileMechanicToGenerate(MechanicType::Box, 1);
    auto candidate = EmptyCandidate(2, 2);
    generator->FillCandidateBoard(candidate, false);
    EXPECT_EQ(TilesWith(*candidate->board, MechanicType::Box), 0);
    EXPECT_EQ(generator->queuedMechanicsToSpawn.size(), 1u);
}

TEST_F(BoardGeneratorFillTest, ATopRowMechanicNeverSpawnsLower) {
    box->spawnConfig->spawnOnlyOnTopRow = true;
    // The queries list the config and the probability is raised to 1.0, so chance plays no part.
    // The two top cells are well under the default limit of 10, which leaves the row rule alone to
    // shape the result.
    queries->configs = {box};
    queries->probability = 1.0f;
    auto candidate = EmptyCandidate(3, 2);
    generator->FillCandidateBoard(candidate, false);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            const bool hasBox = candidate->board->GetCell(row, column)->tileData->tileMechanics().HasMechanic(
                MechanicType::Box);
            EXPECT_EQ(hasBox, row == 0) << row << ", " << column;
        }
}

// Nothing can fall past a tile that blocks the fall (ice), so the cells
// below it are filled where they stand, by a refill as by the starting grid;
// left out, they stayed empty for the rest of the round.
TEST_F(BoardGeneratorFillTest, ARefillFillsBelowABlockingTileAsTheStartingGridDoes) {
    for (const bool startingGrid : {true, false}) {
        auto board = BoardGenerator::CreateEmptyBoard(3, 1);
        auto blocker = std::make_shared<TileData>();
        // The mechanic sits on the tile in row 1 of 3 and carries two components: one blocks the
        // fall, the other prevents a letter. Row 0 is open from above, while row 2 can only be
        // filled in place.
        auto mechanic = std::make_shared<MechanicValueDataModel>(MechanicType::Blocked);
        mechanic->value = 1;
        GenerateMechanicDataContainerQry::AddComponent<CellBlocksFallingTilesMechanicComponent>(*mechanic);
        GenerateMechanicDataContainerQry::AddComponent<LetterPreventionMechanicComponent>(*mechanic);
        blocker->tileMechanics().Add(mechanic);
        board->GetCell(1, 0)->SetTileData(blocker);
        auto candidate = generator->CloneBoardForCandidate(*board);
        generator->FillEmptySpaces(candidate, startingGrid, false);
        EXPECT_NE(candidate->board->GetCell(0, 0)->tileData, nullptr) << startingGrid;
        EXPECT_NE(candidate->board->GetCell(2, 0)->tileData, nullptr) << startingGrid;
    }
}

TEST_F(BoardGeneratorFillTest, TheSameSeedGivesTheSameFill) {
    auto fillOrder = [this] {
        // Both resets are needed for an equal second run: without the clear the list would still
        // hold the first run's cells, and without the fresh seed the random sequence would carry
        // on from where it stopped.
        generator->cellsWaitingForValues.clear();
        generator->random = std::make_shared<TrackedRandom>(5);
        generator->FillEmptySpaces(EmptyCandidate(3, 3), false, false);
        std::vector<std::pair<int, int>> order;
        for (const auto& cell : generator->cellsWaitingForValues) order.emplace_back(cell->row, cell->column);
        return order;
    };
    EXPECT_EQ(fillOrder(), fillOrder());
}

TEST_F(BoardGeneratorFillTest, InTheTutorialNothingWaitsForLetters) {
    // This replaces the Level mode from SetUp. The fill still creates tiles, but no cell joins the
    // waiting list.
    GameState::SetGameMode(GameMode::Tutorial);
    auto candidate = EmptyCandidate(2, 2);
    generator->FillCandidateBoard(candidate, false);
    EXPECT_NE(candidate->board->GetCell(1, 1)->tileData, nullptr);
    EXPECT_TRUE(generator->cellsWaitingForValues.empty());
}

TEST_F(BoardGeneratorFillTest, AButterflyDueToMoveHopsToAFreeTileAndStaysWhereItIsWithoutOne) {
    struct Case {
        int columns;
        int endsAtColumn;
    };
    for (const Case& c : {Case{2, 1}, Case{1, 0}}) {
        auto board = test::MakeLetterBoard(1, c.columns);
        auto butterfly = GenerateMechanicDataContainerQry::Execute(MechanicType::Butterfly);
        butterfly->value = 1;
        board->GetCell(0, 0)->tileData->tileMechanics().Add(butterfly);
        auto* afterMoves = butterfly->GetComponent<RepositionAfterMovesMechanicComponent>();
        // The source is a separate copy of the butterfly's own after-moves component, not a second
        // pointer to it. The generated butterfly must have both components, since neither pointer
        // is checked before use.
        butterfly->GetComponent<RepositionDataMechanicComponent>()->source =
            std::make_shared<RepositionAfterMovesMechanicComponent>(*afterMoves);
        auto candidate = generator->CloneBoardForCandidate(*board);
        candidate->mechanicsToReposition.push_back(butterfly);
        generator->UpdateMechanicsPostNewBoard(candidate);
        // Each column is checked, so a butterfly that was added to column 1 but also left behind
        // in column 0 would fail.
        for (int column = 0; column < c.columns; ++column)
            EXPECT_EQ(candidate->board->GetCell(0, column)->tileData->tileMechanics().HasMechanic(MechanicType::Butterfly),
                      column == c.endsAtColumn)
                << c.columns << " columns, column " << column;
    }
    // No free tile: the target query finds none and says so.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Failed to find a random cell for Butterfly."));
}

}  // namespace
}  // namespace lexiburst
