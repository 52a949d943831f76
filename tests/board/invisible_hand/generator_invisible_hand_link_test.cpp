#include "tests/board/use_word_game_config.h"
#include "board/invisible_hand/generator_invisible_hand_link.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/clearing/board_clearing_ctrl.h"
#include "board/clearing/clear_config_data_models.h"
#include "board/events/game_events.h"
#include "board/play/played_word_board.h"
#include "engine/core/main_thread_queue.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "tests/board/invisible_hand/invisible_hand_test_support.h"
#include "tests/board/manager/board_manager_test_helpers.h"

namespace lexiburst::test {
namespace {

using Position = std::pair<int, int>;

// A 5 x 5 level scene with the board manager, generator, filler and clearing
// of the game, and the generator's letters chosen by the real worker on its
// own thread. The worker's clock runs free, so its waits cost no real time;
// it still waits for the falling tiles, which the frames move.
class GeneratorInvisibleHandLinkTest : public BoardSceneTest {
protected:
    static constexpr int Size = 5;
    static constexpr double Frame = 1.0 / 64.0;

    void SetUp() override {
        BoardSceneTest::SetUp();
        letterFactory->InitializeInvisibleHandCharacterProbabilities();
        UseWeightedRandomRule();
        config = std::make_shared<WordGameConfigDataModel>();
        config->tileMovementConfig = std::make_shared<TileMovementConfigDataModel>();
        config->tileMovementConfig->moveSpeed = 0.05f;
        config->tileMovementConfig->rowMoveDelay = 0.0f;
        config->tileMovementConfig->columnMoveDelay = 0.0f;
        config->tileMovementConfig->speedBased = false;
        config->tileClearConfig = std::make_shared<TileClearConfigDataModel>();
        config->tileClearConfig->delayBetweenWordTiles = 0.0625f;
        config->tileClearConfig->delayBeforeNewTiles = 0.25f;
        test::UseWordGameConfig(config);
        tokens.push_back(GameEvents::BoardModified.Add([this] {
            ++boardModified;
            if (TilesWithoutLetters() == 0) ++boardModifiedWithEveryLetter;
        }));
    }

    void TearDown() override {
        for (auto token : tokens) GameEvents::BoardModified.Remove(token);
        link.reset();
        BoardSceneTest::TearDown();
    }

    void Install(InvisibleHandWorker::Options options = {}) {
        options.clock = std::make_shared<ManualInvisibleHandClock>(ManualInvisibleHandClock::Mode::FreeRunning);
        link = GeneratorInvisibleHandLink::Install(*generator, std::move(options));
    }

    // A level whose starting board has a letter on every cell but `blanks`.
    void StartLevel(const std::set<Position>& blanks = {}) {
        StartingBoardDataModel start;
        for (int row = 0; row < Size; ++row) {
            for (int column = 0; column < Size; ++column) {
                const std::string letters =
                    blanks.count({row, column}) ? "" : std::string(1, static_cast<char>('a' + row * Size + column));
                start.board.cells.push_back(ConfigCell(row, column, letters));
            }
        }
        SetLevel(Size, Size, start);
        GameEvents::LevelInitialised.Raise();
        clearing = manager->sceneObject()->AddComponent<BoardClearingCtrl>();
    }

    InvisibleHandWorker& Worker() { return link->Worker(); }

    // Steps frames until the condition holds. Between frames, while a search
    // runs and nothing on the board holds it back, it is given (bounded) real
    // time to hand its letters over, so the frames never outrun the thread.
    template <typename Predicate>
    bool StepWithWorkerUntil(Predicate done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            WaitFor([this] {
                return engine::MainThreadQueue::PendingCount() > 0 || !Worker().IsRunning() ||
                       DynamicGameElementState::LetterBlockingElementsUpdating() > 0;
            });
            StepFrame(Frame);
        }
        return done();
    }

    bool Settled() {
        return !Worker().IsRunning() && manager->boardModifiersCalculating == 0 && TilesWithoutLetters() == 0 &&
               DynamicGameElementState::LetterBlockingElementsUpdating() == 0 &&
               engine::MainThreadQueue::PendingCount() == 0;
    }

    int TilesWithoutLetters() const {
        int count = 0;
        for (int row = 0; row < Size; ++row) {
            for (int column = 0; column < Size; ++column) {
                if (TileAt(row, column) && !Cell(row, column)->HasLetterData()) ++count;
            }
        }
        return count;
    }

    // Tile GUIDs by position, of the tiles that have, or have no, letter.
    std::map<Position, std::string> Tiles(bool withLetter) const {
        std::map<Position, std::string> tiles;
        for (int row = 0; row < Size; ++row) {
            for (int column = 0; column < Size; ++column) {
                TileCell* cell = Cell(row, column);
                if (!TileAt(row, column) || !cell->Data() || !cell->Data()->tileData) continue;
                if (cell->HasLetterData() == withLetter) tiles[{row, column}] = cell->Data()->tileData->Guid;
            }
        }
        return tiles;
    }

    std::string SourceAt(int row, int column) const {
        TileCell* cell = Cell(row, column);
        return cell && cell->HasLetterData() ? cell->Data()->tileData->letterData->source : "";
    }

    bool EveryTileFaceUp() const {
        for (int row = 0; row < Size; ++row) {
            for (int column = 0; column < Size; ++column) {
                if (!ShowsFront(row, column)) return false;
            }
        }
        return true;
    }

    TileCellDataList Records(const std::vector<Position>& positions) const {
        TileCellDataList records;
        for (const auto& [row, column] : positions) records.push_back(Cell(row, column)->Data()->Clone());
        return records;
    }

    std::shared_ptr<WordGameConfigDataModel> config;
    std::shared_ptr<GeneratorInvisibleHandLink> link;
    BoardClearingCtrl* clearing = nullptr;
    std::vector<engine::EventToken> tokens;
    int boardModified = 0;
    int boardModifiedWithEveryLetter = 0;
};

TEST_F(GeneratorInvisibleHandLinkTest, InstallNeedsTheGeneratorsLetterFactory) {
    generator->letterFactory = nullptr;
    EXPECT_THROW(GeneratorInvisibleHandLink::Install(*generator), std::invalid_argument);
    EXPECT_EQ(generator->InvisibleHandWorker(), nullptr);
}

TEST_F(GeneratorInvisibleHandLinkTest, StartingBoardGetsItsMissingLettersBeforeItIsRevealed) {
    Install();
    StartLevel({{0, 0}, {2, 3}, {4, 4}});
    // The worker took the waiting cells over from the generator.
    EXPECT_TRUE(generator->cellsWaitingForValues.empty());
    ASSERT_TRUE(StepWithWorkerUntil([this] { return Settled() && manager->BoardRevealed() && EveryTileFaceUp(); }));
    for (const auto& [row, column] : std::vector<Position>{{0, 0}, {2, 3}, {4, 4}})
        EXPECT_EQ(SourceAt(row, column), InvisibleHandConstants::Rule_WeightedRandom2);
    EXPECT_EQ(SourceAt(1, 1), "starting");
    EXPECT_GE(boardModifiedWithEveryLetter, 1);
    EXPECT_EQ(log().Count(engine::LogLevel::Error) + log().Count(engine::LogLevel::Exception), 0u);
}

TEST_F(GeneratorInvisibleHandLinkTest, PlayedWordsNewTilesGetLettersThenTheBoardIsRevealedAndReported) {
    Install();
    StartLevel();
    ASSERT_TRUE(StepWithWorkerUntil([this] { return manager->BoardRevealed() && Settled(); }));
    const auto lettered = Tiles(true);

    auto word = std::make_shared<PlayedWordDataModel>();
    for (const auto& record : Records({{2, 1}, {3, 1}, {4, 1}})) {
        word->word += record->tileData->letterData->letter;
        word->wordPath.push_back(record);
    }
    boardModified = boardModifiedWithEveryLetter = 0;
    // Something on the board keeps the letters back until the hand-over to
    // the worker has been looked at.
    RegisterDynamicGameElementCmd::Execute(LetterBlockingElement(), true);
    clearing->StartRoutine(PlayedWordBoard::Current()->PlayWord(word));
    ASSERT_TRUE(StepUntil([this] { return manager->boardModifiersCalculating == 0; }, 2000, Frame));

    // The filler bound the candidate's tile records: every waiting cell names
    // the live tile that now stands there, so its letter can land.
    const auto blank = Tiles(false);
    std::set<Position> blankPositions;
    for (const auto& entry : blank) blankPositions.insert(entry.first);
    ASSERT_EQ(blankPositions, (std::set<Position>{{0, 1}, {1, 1}, {2, 1}}));
    std::map<Position, std::string> waiting;
    for (const auto& cell : Worker().cellsWaitingForValues()) waiting[{cell.row, cell.column}] = cell.tileGuid;
    EXPECT_EQ(waiting, blank);
    EXPECT_TRUE(generator->cellsWaitingForValues.empty());
    EXPECT_EQ(TilesWithoutLetters(), 3);

    RegisterDynamicGameElementCmd::Execute(LetterBlockingElement(), false);
    ASSERT_TRUE(StepWithWorkerUntil([this] { return Settled() && EveryTileFaceUp(); }));
    for (const auto& [position, guid] : blank) {
        EXPECT_EQ(Tiles(true).at(position), guid);
        EXPECT_EQ(SourceAt(position.first, position.second), InvisibleHandConstants::Rule_WeightedRandom2);
    }
    // The two tiles above the word fell onto its cells with their letters.
    EXPECT_EQ(Tiles(true).at({3, 1}), lettered.at({0, 1}));
    EXPECT_EQ(Tiles(true).at({4, 1}), lettered.at({1, 1}));
    EXPECT_TRUE(manager->BoardRevealed());
    EXPECT_GE(boardModifiedWithEveryLetter, 1);  // raised once the letters were in
    EXPECT_TRUE(Worker().cellsWaitingForValues().empty());
    EXPECT_EQ(log().Count(engine::LogLevel::Error) + log().Count(engine::LogLevel::Exception), 0u);
}

// The first search of the board is held until the test releases it.
class GeneratorInvisibleHandLinkHeldSearchTest : public GeneratorInvisibleHandLinkTest {
protected:
    void SetUp() override {
        GeneratorInvisibleHandLinkTest::SetUp();
        search = std::make_shared<ScriptedSearch>();
        search->holdFirstRun = true;
        ScriptedSearch* self = search.get();
        // The first search answers "x" from rule "first", later ones "y" from "second".
        search->answer = [self](const CandidateBoardDataModel& candidate) {
            const bool first = self->executions.load() == 1;
            return EveryCell(first ? 'x' : 'y', first ? "first" : "second")(candidate);
        };
        InvisibleHandWorker::Options options;
        options.strategyFactory = ScriptedFactory(search);
        Install(std::move(options));
        StartLevel();
        ASSERT_TRUE(StepWithWorkerUntil([this] { return manager->BoardRevealed() && Settled(); }));
    }

    void TearDown() override {
        search->released = true;
        GeneratorInvisibleHandLinkTest::TearDown();
    }

    std::shared_ptr<ScriptedSearch> search;
};

TEST_F(GeneratorInvisibleHandLinkHeldSearchTest, DestroyingTheGeneratorStopsTheSearchAndNothingLands) {
    clearing->StartRoutine(clearing->ClearCells(Records({{4, 3}}), 0.0f));
    ASSERT_TRUE(StepUntil([this] { return manager->boardModifiersCalculating == 0; }, 2000, Frame));
    ASSERT_TRUE(WaitFor([this] { return search->holding.load(); }));

    engine::Destroy(generator->sceneObject());
    StepFrame(Frame);
    // Cancelled and joined: the held search gave up without being released.
    EXPECT_FALSE(Worker().IsRunning());
    StepFrames(30, Frame);
    EXPECT_EQ(TilesWithoutLetters(), 1);
    EXPECT_EQ(log().Count(engine::LogLevel::Error) + log().Count(engine::LogLevel::Exception), 0u);
}

// A second clear comes while the first clear's search is still running. The
// first search's letters are handed back after the second clear has closed,
// or while it is still open (before its new tiles drop in).
enum class FirstLettersLand { AfterSecondClear, DuringSecondClear };

void PrintTo(FirstLettersLand when, std::ostream* out) {
    *out << (when == FirstLettersLand::AfterSecondClear ? "AfterSecondClear" : "DuringSecondClear");
}

class GeneratorInvisibleHandLinkSecondClearTest : public GeneratorInvisibleHandLinkHeldSearchTest,
                                                  public ::testing::WithParamInterface<FirstLettersLand> {};

TEST_P(GeneratorInvisibleHandLinkSecondClearTest, EveryLetterLandsOnItsOwnTileAndNoneIsLost) {
    // First clear: the bottom cells of columns 0 and 2; a new tile on top of each.
    clearing->StartRoutine(clearing->ClearCells(Records({{4, 0}, {4, 2}}), 0.0f));
    ASSERT_TRUE(StepUntil([this] { return manager->boardModifiersCalculating == 0; }, 2000, Frame));
    ASSERT_TRUE(WaitFor([this] { return search->holding.load(); }));
    std::set<std::pair<Position, std::string>> firstRun;
    for (const auto& cell : Worker().cellsWaitingForValues()) firstRun.insert({{cell.row, cell.column}, cell.tileGuid});
    ASSERT_EQ(firstRun.size(), 2u);

    // Second clear, while the first search runs: column 0 again (its new tile
    // falls a row), and column 4.
    const auto letteredBefore = Tiles(true);
    clearing->StartRoutine(clearing->ClearCells(Records({{4, 0}, {4, 4}}), 0.0f));
    StepFrame(Frame);
    ASSERT_EQ(manager->boardModifiersCalculating, 1);
    if (GetParam() == FirstLettersLand::DuringSecondClear) {
        search->released = true;
        ASSERT_TRUE(StepWithWorkerUntil([this] { return !Worker().IsRunning(); }, 8));
        ASSERT_EQ(manager->boardModifiersCalculating, 1) << "the first letters must land while the clear is open";
    }
    ASSERT_TRUE(StepUntil([this] { return manager->boardModifiersCalculating == 0; }, 2000, Frame));
    if (GetParam() == FirstLettersLand::AfterSecondClear) {
        EXPECT_EQ(search->executions.load(), 1);  // the second trigger found the worker busy
    }

    const auto blank = Tiles(false);
    std::map<Position, std::string> expectedSource;
    for (const auto& [position, guid] : blank)
        expectedSource[position] = firstRun.count({position, guid}) ? "first" : "second";
    search->released = true;
    ASSERT_TRUE(StepWithWorkerUntil([this] { return Settled() && EveryTileFaceUp(); }));
    EXPECT_EQ(search->executions.load(), 2);  // the cells left over got a run of their own

    std::map<std::string, Position> firstRunByGuid;
    for (const auto& [position, guid] : firstRun) firstRunByGuid[guid] = position;
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column) {
            ASSERT_TRUE(Cell(row, column)->HasLetterData()) << row << ", " << column;
            const std::string guid = Cell(row, column)->Data()->tileData->Guid;
            const std::string source = SourceAt(row, column);
            if (source == "first") {
                // A first letter only on a tile it was chosen for, where it stood.
                ASSERT_TRUE(firstRunByGuid.count(guid)) << row << ", " << column;
                EXPECT_EQ(firstRunByGuid.at(guid), Position(row, column));
            }
            if (GetParam() == FirstLettersLand::AfterSecondClear && expectedSource.count({row, column})) {
                EXPECT_EQ(source, expectedSource.at({row, column})) << row << ", " << column;
            }
        }
    }
    // The tiles that had letters and were not cleared kept them, wherever they fell.
    std::set<std::string> letteredNow;
    for (const auto& entry : Tiles(true)) letteredNow.insert(entry.second);
    for (const auto& [position, guid] : letteredBefore) {
        if (position != Position{4, 0} && position != Position{4, 4}) {
            EXPECT_TRUE(letteredNow.count(guid)) << guid;
        }
    }
    if (GetParam() == FirstLettersLand::AfterSecondClear) {
        // Column 2 was left alone: its new tile took the first search's letter.
        EXPECT_EQ(SourceAt(0, 2), "first");
    }
    EXPECT_TRUE(Worker().cellsWaitingForValues().empty());
    EXPECT_EQ(log().Count(engine::LogLevel::Error) + log().Count(engine::LogLevel::Exception), 0u);
}

INSTANTIATE_TEST_SUITE_P(Timings, GeneratorInvisibleHandLinkSecondClearTest,
                         ::testing::Values(FirstLettersLand::AfterSecondClear, FirstLettersLand::DuringSecondClear),
                         [](const auto& info) {
                             return info.param == FirstLettersLand::AfterSecondClear ? "AfterSecondClear"
                                                                                     : "DuringSecondClear";
                         });

}  // namespace
}  // namespace lexiburst::test
