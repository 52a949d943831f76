/*
 * Runs the board clearing against a real board and follows each clear from its first emptied cell
 * to the refilled board. A clear opens a bracket on the manager: a counter goes up and a candidate
 * board is shared by the clears that overlap. Cells empty over a number of frames, and when the
 * last bracket closes the board is animated once and the candidate goes to the letter search. The
 * fixture counts the events along that path, and a stub stands in for the search, so tests can
 * check order, timing and refusals frame by frame.
 */
#include "tests/board/use_word_game_config.h"
#include "board/clearing/board_clearing_ctrl.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/events/game_events.h"
#include "board/tiles/tile.h"
#include "foundation/hud/hud_element_registry.h"
#include "presentation/feedback/feedback_config_data_model.h"
#include "presentation/indicators/feedback_text_indicator_spawn_dto.h"
#include "presentation/indicators/indicator_events.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "round/missions/mission.h"
#include "round/missions/tile_mission_matching_ctrl.h"
#include "board/generation/invisible_hand_worker_hook.h"
#include "board/model/board_cells_collections.h"
#include "board/play/played_word_board.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/level_end/check_level_end_conditions_cmd.h"
#include "tests/board/board_test_helpers.h"
#include "tests/board/manager/board_manager_test_helpers.h"

namespace lexiburst {
namespace {

// Counts the generator's requests to start the letter search.
class CountingWorker : public IInvisibleHandWorker {
public:
    // Only counts, so no letters are ever supplied: tiles that refill the board stay blank, and
    // the tests recognise new tiles by that.
    void TryTriggerInvisibleHandCalculations(BoardGenerator&, const std::optional<InvisibleHandSettings>&) override {
        ++triggers;
    }
    void ResetBoard() override {}
    void ResetResultsList() override {}
    void RequestCancellation() override {}
    int triggers = 0;
};

// A revealed 5 x 5 level board with a letter on every tile, the clearing on
// the board manager's object, and a word-game config with all four extra
// rules (around the end tile from 5 cells, both axes through the start tile
// from 6, diagonals from 8, the full board from 9) and distinct delays.
class BoardClearingTest : public test::BoardSceneTest {
protected:
    static constexpr int Size = 5;
    // A power of two, so the fixture's delays are exact in floating point: 0.0625 s is 4 frames,
    // 0.125 s is 8, 0.25 s is 16 and 0.5 s is 32.
    static constexpr double Frame = 1.0 / 64.0;  // the delays below are whole frames

    void SetUp() override {
        BoardSceneTest::SetUp();
        worker = std::make_shared<CountingWorker>();
        // Installed before the level is set, so the starting board's request goes to this stub as
        // well.
        generator->SetInvisibleHandWorker(worker);

        config = std::make_shared<WordGameConfigDataModel>();
        config->tileMovementConfig = std::make_shared<TileMovementConfigDataModel>();
        config->tileMovementConfig->moveSpeed = 0.05f;
        config->tileClearConfig = std::make_shared<TileClearConfigDataModel>();
        // A view into the config, which owns it; tests change delays through this pointer while
        // the config is in use.
        timing = config->tileClearConfig.get();
        timing->delayBetweenWordTiles = 0.125f;
        timing->delayBeforeExtraClears = 0.5f;
        timing->delayBetweenExtraTiles = 0.0625f;
        timing->delayBeforeNewTiles = 0.25f;
        config->clearAroundConfig = std::make_shared<ClearAroundConfigDataModel>();
        config->clearAroundConfig->enabled = true;
        config->clearAroundConfig->clearAroundRequiredWordLength = 5;
        config->clearAroundConfig->clearAroundEndTile = true;
        config->clearAxesConfig = std::make_shared<ClearAxesConfigDataModel>();
        config->clearAxesConfig->enabled = true;
        config->clearAxesConfig->clearVerticalAxisEnabled = true;
        config->clearAxesConfig->clearVerticalAxisRequiredWordLength = 6;
        config->clearAxesConfig->clearHorizontalAxisEnabled = true;
        config->clearAxesConfig->clearHorizontalAxisRequiredWordLength = 6;
        config->clearAxesConfig->clearAxesStartTile = true;
        config->clearDiagonalConfig = std::make_shared<ClearDiagonalConfigDataModel>();
        // No word length is set here or for the full board below, so both rules run on their
        // models' defaults.
        config->clearDiagonalConfig->enabled = true;
        config->clearFullBoardConfig = std::make_shared<ClearFullBoardConfigDataModel>();
        config->clearFullBoardConfig->enabled = true;
        test::UseWordGameConfig(config);
        // Swaps the level-end check for a counter, so a test sees that it was asked for without a
        // level ending.
        CheckLevelEndConditionsCmd::SetImplementation([this] { ++levelEndChecks; });

        StartingBoardDataModel start;
        for (int row = 0; row < Size; ++row) {
            // Letters run from 'a' at (0, 0) to 'y' at (4, 4). A cell's letter is therefore 'a' +
            // row * 5 + column, which the expected letters below rely on.
            for (int column = 0; column < Size; ++column)
                start.board.cells.push_back(ConfigCell(row, column, std::string(1, static_cast<char>('a' + row * Size + column))));
        }
        SetLevel(Size, Size, start);
        GameEvents::LevelInitialised.Raise();
        // Clears are tested on a settled board, so the reveal has to finish before the clearing is
        // added.
        StepUntil([this] { return manager->BoardRevealed(); });
        worker->triggers = 0;  // the starting board's own start

        clearing = manager->sceneObject()->AddComponent<BoardClearingCtrl>();
        // Path cells arrive as live cells and extra cells as data records, possibly none at all.
        // Both go into one list of positions, so a cell named in both parts would show up twice.
        clearTokens.push_back(GameEvents::ClearCells.Add([this](const std::vector<TileCell*>& cells, const TileCellDataList* extra) {
            for (TileCell* cell : cells) clearedPositions.emplace_back(cell->Row, cell->Column);
            if (extra) {
                for (const auto& record : *extra) clearedPositions.emplace_back(record->row, record->column);
            }
            ++clearEvents;
        }));
        clearTokens.push_back(GameEvents::BoardDataApplied.Add([this] { ++boardsApplied; }));
        clearTokens.push_back(GameEvents::FullBoardClear.Add([this] { ++fullBoardClears; }));
    }

    // The path holds clones, so the word keeps the letters it was played with after the cells
    // themselves are emptied. {{4, 0}, {4, 1}} gives the word "uv".
    std::shared_ptr<PlayedWordDataModel> Word(const std::vector<BoardPosition>& path) {
        auto word = std::make_shared<PlayedWordDataModel>();
        for (const auto& [row, column] : path) {
            word->wordPath.push_back(Cell(row, column)->Data()->Clone());
            word->word += LetterAt(row, column);
        }
        return word;
    }

    // Both halves matter: the counter says that no clear is running, the missing candidate that
    // the shared board was handed on.
    bool BracketClosed() const { return manager->boardModifiersCalculating == 0 && !manager->candidateBoard; }

    std::shared_ptr<CountingWorker> worker;
    std::shared_ptr<WordGameConfigDataModel> config;
    TileClearConfigDataModel* timing = nullptr;
    BoardClearingCtrl* clearing = nullptr;
    std::vector<engine::EventToken> clearTokens;
    std::vector<BoardPosition> clearedPositions;
    int clearEvents = 0;
    int boardsApplied = 0;
    int fullBoardClears = 0;
    int levelEndChecks = 0;
};

// Adding the component sets both hooks and deactivating its object takes both back, so nothing
// calls into a clearing that is switched off.
TEST_F(BoardClearingTest, InstallsItselfForPlayedWordsAndSingleCells) {
    EXPECT_NE(PlayedWordBoard::Current(), nullptr);
    EXPECT_NE(manager->cellClearer, nullptr);
    clearing->sceneObject()->SetActive(false);
    EXPECT_EQ(PlayedWordBoard::Current(), nullptr);
    EXPECT_EQ(manager->cellClearer, nullptr);
}

// Nine letters reach the full-board rule on top of the three shorter ones, whose areas overlap.
// The 16 extra cells are the 25 of the board less the 9 of the path, so no cell may be collected
// twice.
TEST_F(BoardClearingTest, NineLetterWordClearsEveryCellOnceInTheConfiguredRhythm) {
    const std::vector<BoardPosition> path = {{4, 0}, {4, 1}, {4, 2}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {1, 3}};
    auto word = Word(path);
    // Has to run before PlayWord: it fills in the word's extra cells and the full-board flag,
    // which the clear then works from.
    PlayedWordBoard::Current()->CollectExtraClearedCells(word);
    ASSERT_TRUE(word->fullBoardClear);
    ASSERT_EQ(word->extraClearedCells.size(), 16u);

    // Starting the routine runs it up to its first wait, so the checks that follow hold without
    // stepping a frame.
    clearing->StartRoutine(PlayedWordBoard::Current()->PlayWord(word));
    // The first path tile goes at once.
    ASSERT_FALSE(Cell(4, 0)->HasItem());
    EXPECT_EQ(manager->boardModifiersCalculating, 1);
    EXPECT_EQ(generator->CandidateData(), nullptr);  // withdrawn while the clear is open
    EXPECT_EQ(fullBoardClears, 1);
    EXPECT_EQ(clearEvents, 1);

    // The frame at which each cell lost its tile.
    std::map<BoardPosition, int> emptiedAt;
    int frame = 0;
    // Only the first empty frame is kept for a cell; later passes leave an existing entry alone.
    const auto record = [&] {
        for (int row = 0; row < Size; ++row)
            for (int column = 0; column < Size; ++column)
                if (!Cell(row, column)->HasItem() && !emptiedAt.contains({row, column})) emptiedAt[{row, column}] = frame;
    };
    // Taken once before any step, so the first path tile is recorded at frame 0.
    record();
    // Ends when the new board is applied; the frame limit stops a clear that hangs from blocking
    // the test run.
    while (boardsApplied == 0 && frame < 1000) {
        StepFrame(Frame);
        ++frame;
        record();
    }

    // Each cell once: the event names 25 distinct cells, and every one of
    // them emptied.
    EXPECT_EQ(clearedPositions.size(), 25u);
    // The set drops repeats, so 25 here together with 25 entries in the list means that each cell
    // was named once.
    EXPECT_EQ(std::set<BoardPosition>(clearedPositions.begin(), clearedPositions.end()).size(), 25u);
    EXPECT_EQ(emptiedAt.size(), 25u);

    // Path tiles 0.125 s apart, then 0.125 + 0.5 s to the first extra tile,
    // extra tiles 0.0625 s apart in collected order, then 0.0625 + 0.25 s to
    // the new tiles.
    const auto near = [](int actual, double seconds) { return std::abs(actual - seconds / Frame) < 0.5; };
    // Path tile i goes at frame 8 * i, which puts the ninth at frame 64.
    for (std::size_t i = 0; i < path.size(); ++i) EXPECT_TRUE(near(emptiedAt[path[i]], 0.125 * i)) << i << " at " << emptiedAt[path[i]];
    const int firstExtra = emptiedAt[{word->extraClearedCells[0]->row, word->extraClearedCells[0]->column}];
    // 0.625 s is 40 frames, so the first extra tile goes at frame 104.
    EXPECT_TRUE(near(firstExtra - emptiedAt[path.back()], 0.625)) << firstExtra;
    for (std::size_t i = 0; i < word->extraClearedCells.size(); ++i) {
        const auto& cell = word->extraClearedCells[i];
        // Four frames apart: the sixteenth extra tile goes 60 frames after the first, at frame
        // 164.
        EXPECT_TRUE(near(emptiedAt[{cell->row, cell->column}] - firstExtra, 0.0625 * i)) << i;
    }
    const auto& lastExtra = word->extraClearedCells.back();
    // 0.3125 s is 20 frames, so the new board comes in at frame 184.
    EXPECT_TRUE(near(frame - emptiedAt[{lastExtra->row, lastExtra->column}], 0.3125)) << frame;

    // The board was animated once, the bracket is closed and the new
    // candidate went to the letter search; the new tiles wait for letters.
    EXPECT_EQ(boardsApplied, 1);
    EXPECT_TRUE(BracketClosed());
    ASSERT_NE(generator->CandidateData(), nullptr);
    EXPECT_EQ(worker->triggers, 1);
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column) {
            ASSERT_TRUE(Cell(row, column)->HasItem());
            EXPECT_FALSE(Cell(row, column)->HasLetterData());
            EXPECT_FALSE(Cell(row, column)->CellClearCtrl()->Clearing());
        }
    }
}

// The first clear empties two tiles 0.2 s apart; the second starts a frame later with a single
// tile and finishes earlier. The counter goes from 1 to 2, back to 1 and then to 0, and only the
// last step may animate the board or call the search.
TEST_F(BoardClearingTest, OverlappingClearsAnimateOnceWhenTheLastOneEnds) {
    timing->delayBeforeNewTiles = 0.1f;
    clearing->StartRoutine(clearing->ClearCells({Cell(0, 0)->Data()->Clone(), Cell(0, 1)->Data()->Clone()}, 0.2f));
    StepFrame(Frame);
    // Kept so that the candidate handed to the generator at the end can be compared with the one
    // both clears worked on.
    const auto shared = manager->candidateBoard;
    clearing->StartRoutine(clearing->ClearCells({Cell(4, 4)->Data()->Clone()}, 0.0f));
    EXPECT_EQ(manager->boardModifiersCalculating, 2);
    EXPECT_EQ(manager->candidateBoard, shared);  // the second joins the first's board

    ASSERT_TRUE(StepUntil([this] { return manager->boardModifiersCalculating == 1; }, 1000, Frame));
    EXPECT_EQ(boardsApplied, 0);  // the second ended first: nothing animated yet
    EXPECT_EQ(generator->CandidateData(), nullptr);
    EXPECT_EQ(worker->triggers, 0);

    ASSERT_TRUE(StepUntil([this] { return BracketClosed(); }, 1000, Frame));
    EXPECT_EQ(boardsApplied, 1);
    EXPECT_EQ(generator->CandidateData(), shared);
    EXPECT_EQ(worker->triggers, 1);
    // Columns 0, 1 and 4 fell by one; new tiles without letters on top.
    for (int column : {0, 1, 4}) {
        ASSERT_TRUE(Cell(0, column)->HasItem());
        EXPECT_FALSE(Cell(0, column)->HasLetterData());
    }
    // The letter from (3, 4), 'a' + 19, has dropped into the cleared bottom corner.
    EXPECT_EQ(LetterAt(4, 4), "t");
}

// A refusal still opens and closes a bracket. The board must come out unchanged, with no clear
// event and no level-end check, and the generator must have its candidate back.
TEST_F(BoardClearingTest, RefusedClearCellLeavesNoBracketOpen) {
    Cell(2, 2)->Data()->cellMechanics().Add(test::MechanicWith<PreventClearMechanicComponent>(MechanicType::Box));
    // Remembered so the test can tell that this very tile stayed, not that an equal one replaced
    // it.
    Tile* tile = TileAt(2, 2);

    clearing->ClearCell(2, 2);
    EXPECT_TRUE(BracketClosed());
    EXPECT_EQ(TileAt(2, 2), tile);
    EXPECT_EQ(LetterAt(2, 2), "m");
    EXPECT_EQ(clearEvents, 0);
    EXPECT_EQ(levelEndChecks, 0);
    EXPECT_NE(generator->CandidateData(), nullptr);  // handed back to the letter search

    // A position outside the 5 x 5 board must be ignored without leaving the counter raised.
    clearing->ClearCell(9, 9);  // no cell there
    EXPECT_TRUE(BracketClosed());
}

// No frame is stepped in this test: the single-cell clear empties, refills and closes its bracket
// within the call.
TEST_F(BoardClearingTest, ClearCellClearsAtOnceAndChecksTheLevelEnd) {
    manager->ClearCell(1, 3);  // the board manager hands it to the clearing
    EXPECT_TRUE(BracketClosed());
    EXPECT_EQ(clearedPositions, (std::vector<BoardPosition>{{1, 3}}));
    EXPECT_EQ(boardsApplied, 1);
    EXPECT_EQ(levelEndChecks, 1);
    EXPECT_EQ(worker->triggers, 1);
    // The column fell by one and a new tile without a letter came in on top.
    EXPECT_EQ(LetterAt(1, 3), "d");
    // The cell at (1, 3) now shows the 'd' that stood above it, so the top cell is the one left
    // for a new tile.
    EXPECT_TRUE(Cell(0, 3)->HasItem());
    EXPECT_FALSE(Cell(0, 3)->HasLetterData());
}

// The listener throws while the bracket is open. The error must reach the caller, yet the counter
// has to return to 0 and the candidate must go; otherwise later clears would join a bracket that
// no one closes.
TEST_F(BoardClearingTest, AFailingClearClosesItsBracket) {
    const auto token = GameEvents::ClearCells.Add(
        [](const std::vector<TileCell*>&, const TileCellDataList*) { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(clearing->ClearCell(1, 1), std::runtime_error);
    EXPECT_TRUE(BracketClosed());
    // Left in place, this listener would throw again the next time cells are cleared.
    GameEvents::ClearCells.Remove(token);
}

// Covers two reasons for TryClearCell to return false: a mechanic that forbids the clear, and a
// cell that another clear has already taken.
TEST_F(BoardClearingTest, RefusalLeavesAFreshCloneAndATakenCellIsNotHitTwice) {
    Cell(3, 3)->Data()->cellMechanics().Add(test::MechanicWith<PreventClearMechanicComponent>(MechanicType::Box));
    // TryClearCell works on the candidate board, so the test opens a bracket by hand; each manual
    // open below has its matching close.
    clearing->OpenCandidateBoard();
    const auto before = manager->candidateBoard->board->GetCell(3, 3);
    EXPECT_FALSE(clearing->TryClearCell(Cell(3, 3), nullptr));
    const auto after = manager->candidateBoard->board->GetCell(3, 3);
    // The refused slot holds a new object that still has its data, so the candidate does not keep
    // the record it had before the attempt.
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->HasData());
    clearing->CloseCandidateBoard();

    // A clear takes (0, 0) and (0, 1); while the second waits for its turn
    // to be shown, another clear of it is refused and leaves its emptied
    // candidate slot alone.
    clearing->StartRoutine(clearing->ClearCells({Cell(0, 0)->Data()->Clone(), Cell(0, 1)->Data()->Clone()}, 0.2f));
    ASSERT_TRUE(Cell(0, 1)->CellClearCtrl()->ClearPending);
    // Joins the bracket of the running clear, so the slot examined next belongs to the candidate
    // which that clear has already refilled.
    clearing->OpenCandidateBoard();
    EXPECT_FALSE(clearing->TryClearCell(Cell(0, 1), nullptr));
    EXPECT_FALSE(manager->candidateBoard->board->GetCell(0, 1)->HasLetterData());  // the refill's new tile
    clearing->CloseCandidateBoard();
    ASSERT_TRUE(StepUntil([this] { return BracketClosed(); }, 1000, Frame));
    // Counted over the whole test: the first bracket, in which nothing was cleared, closed without
    // applying a board.
    EXPECT_EQ(boardsApplied, 1);
}

// One cell of the two is locked. It must be skipped without holding up its neighbour, whose column
// falls and gets a blank tile on top.
TEST_F(BoardClearingTest, DiscardSkipsCellsThatRefuseAndFillsTheBoardDirectly) {
    Cell(4, 1)->Data()->locked = true;
    clearing->StartRoutine(clearing->DiscardCells({Cell(4, 0)->Data()->Clone(), Cell(4, 1)->Data()->Clone()}, 0.1f));
    EXPECT_EQ(manager->boardModifiersCalculating, 1);
    ASSERT_TRUE(StepUntil([this] { return BracketClosed(); }, 1000, Frame));
    EXPECT_EQ(boardsApplied, 1);
    // 'p' is 'a' + 15, the letter that stood at (3, 0).
    EXPECT_EQ(LetterAt(4, 0), "p");  // the column fell by one
    EXPECT_EQ(LetterAt(4, 1), "v");  // locked: kept
    EXPECT_FALSE(Cell(0, 0)->HasLetterData());
}

// An empty path must return before anything is opened: the generator keeps the very same candidate
// and the search is not called again.
TEST_F(BoardClearingTest, WordWithoutCellsDoesNothing) {
    const auto registered = generator->CandidateData();
    clearing->StartRoutine(clearing->PlayWord(std::make_shared<PlayedWordDataModel>()));
    StepFrame(Frame);
    EXPECT_EQ(clearEvents, 0);
    EXPECT_TRUE(BracketClosed());
    EXPECT_EQ(generator->CandidateData(), registered);
    EXPECT_EQ(worker->triggers, 0);
}

// Awaits the whole word and then raises a flag, which tells the test when the turn is over. The
// word is taken by value so the coroutine holds its own share across waits; finished is a
// reference and has to outlive the routine.
engine::Routine PlayThenNote(BoardClearingCtrl* clearing, std::shared_ptr<PlayedWordDataModel> word, bool& finished) {
    co_await clearing->PlayWord(std::move(word));
    finished = true;
}

// Each case plays a whole word and then watches the frames after the turn ends: no text at once,
// none after 18 frames, and one by frame 22 if the word earned it. The cases share one board, so
// later paths run over cells that earlier words have refilled.
TEST_F(BoardClearingTest, ALongEnoughWordEarnsAPraiseTextOverItsLastCellAMomentAfterTheClear) {
    auto feedback = std::make_shared<FeedbackConfigDataModel>();
    feedback->enabled = true;
    feedback->minWordLengthForFeedback = 5;
    // Attached to the config already in use, so switching enabled between cases takes effect
    // without installing it again.
    config->feedbackConfig = feedback;
    std::vector<std::shared_ptr<FeedbackTextIndicatorSpawnDto>> requests;
    const auto token = IndicatorEvents::enqueueIndicator.Add([&](const std::shared_ptr<BaseIndicatorSpawnDto>& dto, int) {
        // Other indicators may pass through the same event; the cast keeps the praise texts only.
        if (auto praise = std::dynamic_pointer_cast<FeedbackTextIndicatorSpawnDto>(dto)) requests.push_back(praise);
    });

    struct Case {
        const char* name;
        std::vector<BoardPosition> path;
        bool enabled;
        bool earns;
    };
    const Case cases[] = {
        {"five letters", {{4, 0}, {4, 1}, {4, 2}, {3, 2}, {2, 2}}, true, true},
        {"four letters are too short", {{4, 0}, {4, 1}, {4, 2}, {3, 2}}, true, false},
        {"a disabled config", {{4, 0}, {4, 1}, {4, 2}, {3, 2}, {2, 2}}, false, false},
    };
    for (const Case& c : cases) {
        requests.clear();
        feedback->enabled = c.enabled;
        auto word = Word(c.path);
        // Read before the clear starts, as the place where the text is expected later.
        const engine::Vector3 lastCell = Cell(c.path.back().first, c.path.back().second)->transform().position();
        bool finished = false;
        clearing->StartRoutine(PlayThenNote(clearing, word, finished));
        ASSERT_TRUE(StepUntil([&] { return finished; }, 2000, Frame)) << c.name;
        EXPECT_TRUE(requests.empty()) << c.name << ": the turn does not wait for the text";
        for (int frame = 0; frame < 18; ++frame) StepFrame(Frame);  // 0.28 s
        EXPECT_TRUE(requests.empty()) << c.name;
        // 22 frames are about 0.34 s, so the text has to appear between 0.28 s and 0.34 s after
        // the turn.
        for (int frame = 0; frame < 4; ++frame) StepFrame(Frame);
        if (!c.earns) {
            EXPECT_TRUE(requests.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(requests.size(), 1u) << c.name;
        EXPECT_EQ(requests[0]->WordLength, 5);
        EXPECT_EQ(requests[0]->SpawnPosition, lastCell);
    }
    // The listener writes to local variables by reference, so it must go before they do.
    IndicatorEvents::enqueueIndicator.Remove(token);
}

// Keeps the start offsets it was asked to fly with, in call order.
class RecordingFly : public FlyItemToHudCtrl {
public:
    // Records instead of flying: the item does not move and the completion callback is not called.
    void Fly(engine::Transform*, float zStartOffset, std::function<void()>) override { offsets->push_back(zStartOffset); }
    // Has to be set before the first flight, since Fly writes through it without a check.
    std::vector<float>* offsets = nullptr;
};

// Twelve flights are one more than the cycle has steps, so the last one shows the wrap back to the
// start.
TEST_F(BoardClearingTest, ItemFlightsToMissionGoalsAreStaggeredInACycleOfElevenSteps) {
    // The mission below names this same id, which gives the flights a counter on the HUD to aim
    // for.
    HudElementRegistry::Register("letters", &engine::SceneObject::Create("Counter")->transform());
    auto mission = std::make_shared<LetterMission>("a", 1);
    mission->MissionTileUiGuid = "letters";
    std::vector<float> offsets;
    std::vector<TileCell*> flying;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            TileCell* cell = Cell(row, column);
            Tile* tile = cell->Item();
            ASSERT_NE(tile, nullptr);
            if (!tile->MissionMatchingCtrl())
                tile->missionMatchingCtrl = tile->sceneObject()->AddComponent<TileMissionMatchingCtrl>();
            // Sets the match directly, so a tile counts for the mission whatever its letter is.
            tile->MissionMatchingCtrl()->currentMatchedMissions = {mission};
            auto* fly = tile->sceneObject()->AddComponent<RecordingFly>();
            fly->offsets = &offsets;
            tile->flyItemToHudCtrl = fly;
            flying.push_back(cell);
        }
    }
    TileCell* stays = Cell(4, 4);  // matches no mission: shatters and does not advance the stagger

    // The stagger lives on the manager and is shared between clears, so it is reset to give the
    // offsets a known start.
    manager->clearStagger = 0;
    for (std::size_t i = 0; i < flying.size(); ++i) {
        clearing->HandleCellClearVisuals(flying[i], nullptr);
        // Slipped in after the third flight: the fourth must still start at 3 * 0.075 = 0.225.
        if (i == 2) clearing->HandleCellClearVisuals(stays, nullptr);
    }

    ASSERT_EQ(offsets.size(), 12u);
    // Offsets climb to 0.75 at i = 10, and i = 11 starts again from 0.
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_FLOAT_EQ(offsets[i], 0.075f * static_cast<float>(i % 11)) << i;
    // Twelve steps in a cycle of eleven leave the counter at 1; had the unmatched cell counted, it
    // would be 2.
    EXPECT_EQ(manager->clearStagger, 1);
    EXPECT_FALSE(stays->HasItem());
}

}  // namespace
}  // namespace lexiburst
