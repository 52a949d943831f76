/*
 * Runs an InvisibleHandWorker against a blank 2 × 3 board and checks when its search may start,
 * which tiles get its letters and what remains after a run. A test sets up the scripted search
 * first, then builds the worker, registers the live board and triggers a run. The search and the
 * clock are watched by polling, while the results reach the tiles as the test steps frames. In
 * Gated mode the test moves the clock itself and so decides how far the worker gets; FreeRunning
 * tests pump frames until the worker is idle.
 */
#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/invisible_hand/invisible_hand_worker.h"
#include "board/letters/letter_factory.h"
#include "board/scoring/letter_scoring.h"
#include "debug/events/debug_events.h"
#include "engine/core/main_thread_queue.h"
#include "foundation/start_up/game_state.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "tests/board/invisible_hand/invisible_hand_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {
namespace {

using Mode = ManualInvisibleHandClock::Mode;

// Public, so the tables of cases below can drive the fixture.
class InvisibleHandWorkerTest : public EngineTest {
public:
    void SetUp() override {
        // Fallback letters are drawn from this table; a factory that was never initialised has no
        // letters to offer and draws the blank '*'.
        letters->InitializeInvisibleHandCharacterProbabilities();
        board.live = MakeBlankBoard(2, 3);
    }
    void TearDown() override {
        // The worker goes before the base fixture is taken down, so it cannot still be running
        // while the engine state around it disappears.
        worker.reset();
        EngineTest::TearDown();
    }

    // Worker and search share one clock, which makes search->enteredAt comparable with
    // clock->NowMilliseconds(). The factory is built from the current search object, so a test
    // that swaps the search has to do so before this call.
    void MakeWorker(Mode mode) {
        clock = std::make_shared<ManualInvisibleHandClock>(mode);
        search->clock = clock;
        worker = std::make_unique<InvisibleHandWorker>(
            board, letters, InvisibleHandWorker::Options{clock, ScriptedFactory(search), 7});
    }

    // A failed ASSERT in this helper ends the helper alone; the calling test goes on and then
    // fails at its own checks.
    void RegisterAndTrigger() {
        RegisterLiveBoard(*worker, *board.live);
        ASSERT_TRUE(worker->TryTriggerInvisibleHandCalculations());
    }

    // Steps frames until the condition holds (bounded).
    template <typename Predicate>
    bool PumpUntil(Predicate condition) {
        // The condition is tested before the frame, so a state already reached costs no frame, and
        // again after it, so the effect of that frame is seen at once.
        return WaitFor([&] {
            if (condition()) return true;
            StepFrame();
            return condition();
        });
    }
    bool PumpUntilIdle() {
        return PumpUntil([&] { return !worker->IsRunning(); });
    }

    // Once the worker sleeps, moves its clock on; false when it has started
    // its search instead.
    bool AdvanceWhenAsleep(double milliseconds) {
        // Either state ends the wait, because a worker that has entered its search need not sleep
        // again. EXPECT is used since ASSERT would need a function returning void.
        EXPECT_TRUE(WaitFor([&] { return clock->WorkerAsleep() || search->executions > 0; }));
        if (search->executions > 0) return false;
        clock->Advance(milliseconds);
        return true;
    }

    // Looks the tile up anew on each call, so after a replacement it gives the tile now in the
    // cell. The cell must exist, but the result is null for a cleared one.
    std::shared_ptr<TileData> TileAt(int row, int column) { return board.live->GetCell(row, column)->tileData; }
    int ErrorsLogged() {
        return static_cast<int>(log().Count(engine::LogLevel::Error) + log().Count(engine::LogLevel::Exception));
    }

    std::shared_ptr<LetterFactory> letters = std::make_shared<LetterFactory>();
    FakeLiveBoard board;
    std::shared_ptr<ScriptedSearch> search = std::make_shared<ScriptedSearch>();
    std::shared_ptr<ManualInvisibleHandClock> clock;
    std::unique_ptr<InvisibleHandWorker> worker;
};

// The element stays active for 25 + 3 × 10 = 55 ms of clock time without the search starting. The
// 25 ms are then counted from the moment it goes, not from the trigger.
TEST_F(InvisibleHandWorkerTest, LettersArriveOnlyWhenLetterBlockingElementsHaveBeenStillFor25Ms) {
    search->answer = EveryCell('T', "rule");
    MakeWorker(Mode::Gated);
    RegisterDynamicGameElementCmd::Execute(LetterBlockingElement(), true);
    RegisterAndTrigger();

    ASSERT_TRUE(AdvanceWhenAsleep(25));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(AdvanceWhenAsleep(10));
    // The worker has to be asleep again before the time is read and the element removed, so that
    // the change falls between two of its looks.
    ASSERT_TRUE(WaitFor([&] { return clock->WorkerAsleep(); }));
    const double stopped = clock->NowMilliseconds();
    RegisterDynamicGameElementCmd::Execute(LetterBlockingElement(), false);

    // Each millisecond the worker still sleeps, nothing has been handed back.
    for (int steps = 0; search->executions == 0; ++steps) {
        ASSERT_TRUE(WaitFor([&] { return clock->WorkerAsleep() || search->executions > 0; }));
        // Leaves before StepFrame once the search has begun, since that frame could already
        // deliver letters and break the count of six blank tiles below.
        if (search->executions > 0) break;
        StepFrame();
        ASSERT_EQ(TilesWithoutLetter(*board.live), 6);
        clock->Advance(1);
        ASSERT_LT(steps, 200);
    }
    // The search may start from 25 ms after the stop, and the upper bound grants 10 ms more for a
    // worker that was asleep when the element went.
    EXPECT_GE(search->enteredAt.load(), stopped + 25);
    EXPECT_LE(search->enteredAt.load(), stopped + 25 + 10);

    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(TilesWithoutLetter(*board.live), 0);
    EXPECT_EQ(*TileAt(1, 2)->letterData, (LetterData{"t", LetterScoring::GetLetterScore('T'), "rule"}));
    // One run gives one reveal and one board change, not one for each of the six letters.
    EXPECT_EQ(board.reveals, 1);
    EXPECT_EQ(board.boardModified, 1);
    EXPECT_TRUE(worker->cellsWaitingForValues().empty());
}

TEST_F(InvisibleHandWorkerTest, AnElementThatCameAndWentBetweenTwoLooksStillHoldsTheLettersBack) {
    search->answer = EveryCell('T', "rule");
    MakeWorker(Mode::Gated);
    RegisterAndTrigger();

    // Stops 1 ms short of the 25 ms. If the pulse went unnoticed, the search could start at 25 ms
    // after the trigger; with it, the earliest moment is 24 + 25 = 49 ms.
    ASSERT_TRUE(AdvanceWhenAsleep(24));
    const double pulse = clock->NowMilliseconds();
    // Both calls happen at the same clock time, so a worker that merely looked for active elements
    // on waking would find none.
    RegisterDynamicGameElementCmd::Execute(LetterBlockingElement(), true);
    RegisterDynamicGameElementCmd::Execute(LetterBlockingElement(), false);
    int steps = 0;
    while (AdvanceWhenAsleep(1)) ASSERT_LT(++steps, 200);

    EXPECT_GE(search->enteredAt.load(), pulse + 25);
}

TEST_F(InvisibleHandWorkerTest, ASettlingWorkerWaitsForTheNextCandidateBoard) {
    search->answer = EveryCell('T', "rule");
    MakeWorker(Mode::Gated);
    RegisterAndTrigger();
    // The run has been accepted already, and the gated clock keeps it from passing its waiting
    // time before the board is taken away.
    worker->ClearCandidateBoard();

    ASSERT_TRUE(AdvanceWhenAsleep(25));
    // With the first step this makes 85 ms, far past the 25 ms, and each successful call shows
    // that the search has still not begun. Registering the board again lets the same run go on
    // without a new trigger.
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(AdvanceWhenAsleep(1));
    RegisterLiveBoard(*worker, *board.live);
    int steps = 0;
    while (AdvanceWhenAsleep(1)) ASSERT_LT(++steps, 200);

    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(TilesWithoutLetter(*board.live), 0);
}

TEST_F(InvisibleHandWorkerTest, ASecondTriggerWhileRunningDoesNothing) {
    search->answer = EveryCell('T', "rule");
    MakeWorker(Mode::FreeRunning);
    RegisterAndTrigger();

    // No frame is stepped between the two triggers. A second run, had one been started, would show
    // below as another execution or reveal.
    EXPECT_FALSE(worker->TryTriggerInvisibleHandCalculations());
    ASSERT_TRUE(PumpUntilIdle());

    EXPECT_EQ(search->executions.load(), 1);
    EXPECT_EQ(board.reveals, 1);
    EXPECT_EQ(TilesWithoutLetter(*board.live), 0);
}

// The conditions are met one after the other, so each refusal has a single cause: first no board,
// then a board with an empty cell list, then both present but the mode set to Tutorial.
TEST_F(InvisibleHandWorkerTest, NoWorkerStartsWithoutBoardWaitingCellsOrOutsideTutorial) {
    MakeWorker(Mode::FreeRunning);
    CandidateBoardDataModel candidate;
    candidate.board = board.live->Clone();

    EXPECT_FALSE(worker->TryTriggerInvisibleHandCalculations()) << "no candidate board";
    worker->RegisterCandidateBoard(candidate, {});
    EXPECT_FALSE(worker->TryTriggerInvisibleHandCalculations()) << "no waiting cell";
    worker->AddCellWaitingForValue(*board.live->GetCell(0, 0));
    GameState::SetGameMode(GameMode::Tutorial);
    EXPECT_FALSE(worker->TryTriggerInvisibleHandCalculations()) << "tutorial";
    EXPECT_FALSE(worker->IsRunning());

    GameState::SetGameMode(GameMode::Level);
    // The earlier refusals have not used up the registered board or cell: changing the mode is
    // enough to start.
    EXPECT_TRUE(worker->TryTriggerInvisibleHandCalculations());
}

TEST_F(InvisibleHandWorkerTest, ALetterLandsOnlyOnTheVeryTileItWasChosenFor) {
    search->answer = EveryCell('T', "rule");
    search->holdFirstRun = true;
    MakeWorker(Mode::FreeRunning);
    RegisterAndTrigger();
    // The changes below must fall between the choice of letters and their delivery, so the test
    // waits until the search is really being held.
    ASSERT_TRUE(WaitFor([&] { return search->holding.load(); }));

    // While the search runs: one tile is replaced, one cleared, one lettered.
    const auto replaced = ReplaceTile(*board.live, 0, 0);
    board.live->GetCell(0, 1)->SetTileData(nullptr);
    TileAt(1, 0)->letterData = LetterData{"z", 10, "other"};
    search->released = true;
    ASSERT_TRUE(PumpUntilIdle());

    // The new tile sits in a cell the search answered for, yet stays blank: the match is by tile,
    // not by position. The cleared cell and the foreign "z" are left alone too, and none of this
    // counts as an error.
    EXPECT_FALSE(replaced->letterData);
    EXPECT_FALSE(board.live->GetCell(0, 1)->tileData);
    EXPECT_EQ(TileAt(1, 0)->letterData->letter, "z");
    EXPECT_EQ(TileAt(1, 1)->letterData->letter, "t");
    EXPECT_EQ(ErrorsLogged(), 0);
    EXPECT_EQ(board.reveals, 1);
}

TEST_F(InvisibleHandWorkerTest, AFailedApplyIsLoggedAndTheNextActionStillRuns) {
    search->answer = EveryCell('E', "rule1");
    MakeWorker(Mode::FreeRunning);
    // The handler throws while the letter for (0, 1) is being applied, which puts the failure in
    // the middle of the queued actions.
    TileAt(0, 1)->LetterDataModified.Add([] { throw std::runtime_error("redraw failed"); });
    RegisterAndTrigger();
    ASSERT_TRUE(PumpUntilIdle());

    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[BoardGenerator.InvHand][CalculateAlgoThreaded] Failed to apply queued IVH letter at "
                               "(0, 1) char 'e' source 'rule1'. redraw failed"));
    // Cells after the failing one still get their letters, and the reveal still takes place.
    EXPECT_EQ(TileAt(0, 2)->letterData->letter, "e");
    EXPECT_EQ(TileAt(1, 2)->letterData->letter, "e");
    EXPECT_EQ(board.reveals, 1);
}

TEST_F(InvisibleHandWorkerTest, CellsTheSearchLeftWithoutALetterGetFallbackLetters) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<InvisibleHandResults>(const CandidateBoardDataModel&)> answer;
    };
    const std::vector<Case> cases = {
        {"no result", nullptr},
        {"a result without grid", [](const CandidateBoardDataModel&) { return std::make_shared<InvisibleHandResults>(); }},
        {"blank letters", EveryCell('\0', "rule")},
        {"the empty character", EveryCell('*', "rule")},
        {"the blocked marker", EveryCell('?', "rule")},
    };
    // These are capitals, whereas the letters on tiles are lower case, hence the conversion before
    // the lookup.
    std::vector<char> drawable = letters->GetAvailableLetters();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a blank board, because a tile that already has a letter keeps it and
        // would hide a missing fallback.
        board.live = MakeBlankBoard(2, 3);
        search = std::make_shared<ScriptedSearch>();
        search->answer = c.answer;
        MakeWorker(Mode::FreeRunning);
        RegisterAndTrigger();
        ASSERT_TRUE(PumpUntilIdle());

        for (int r = 0; r < 2; ++r) {
            for (int col = 0; col < 3; ++col) {
                const auto& letter = TileAt(r, col)->letterData;
                ASSERT_TRUE(letter);
                EXPECT_EQ(letter->source, "fallback");
                ASSERT_EQ(letter->letter.size(), 1u);
                // The cast to unsigned char matters because toupper is undefined for negative
                // values other than EOF, which a plain char can hold.
                EXPECT_NE(std::find(drawable.begin(), drawable.end(),
                                    static_cast<char>(std::toupper(static_cast<unsigned char>(letter->letter[0])))),
                          drawable.end());
            }
        }
        // Ends this case's worker before the next round swaps the board and the search.
        worker.reset();
    }
}

TEST_F(InvisibleHandWorkerTest, ACellTheSearchMarkedForNoLetterGetsNone) {
    // Unlike '*' and '?', which lead to a fallback letter, '!' leaves the tile blank. The cell
    // still counts as dealt with: it leaves the waiting list and the run ends with its reveal.
    search->answer = EveryCell('!', "rule");
    MakeWorker(Mode::FreeRunning);
    RegisterAndTrigger();
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(TilesWithoutLetter(*board.live), 6);
    EXPECT_TRUE(worker->cellsWaitingForValues().empty());
    EXPECT_EQ(board.reveals, 1);
}

TEST_F(InvisibleHandWorkerTest, CellsRegisteredDuringARunGetTheirLettersFromTheNextRun) {
    search->answer = EveryCell('T', "rule");
    search->holdFirstRun = true;
    MakeWorker(Mode::FreeRunning);
    RegisterAndTrigger();
    ASSERT_TRUE(WaitFor([&] { return search->holding.load(); }));

    // A new clear replaced a tile the running search already works on.
    const auto replaced = ReplaceTile(*board.live, 1, 1);
    // Registers the board while the first search is held, so the new tile at (1, 1) is left for a
    // later run.
    RegisterLiveBoard(*worker, *board.live);
    search->released = true;
    // The test never triggers the second run itself. Both conditions are needed, as the second
    // search may have been entered while its letters are still on their way.
    ASSERT_TRUE(PumpUntil([&] { return search->executions == 2 && !worker->IsRunning(); }));

    EXPECT_EQ(replaced->letterData->letter, "t");
    EXPECT_EQ(TilesWithoutLetter(*board.live), 0);
    EXPECT_TRUE(worker->cellsWaitingForValues().empty());
    EXPECT_EQ(board.reveals, 2);
    EXPECT_EQ(search->created.load(), 1) << "the search is kept between runs";
}

// Each case brings a run to a different point and destroys the worker there; whatever the point,
// no letter and no reveal may follow.
TEST_F(InvisibleHandWorkerTest, DestroyingTheWorkerAppliesNothing) {
    struct Case {
        const char* name;
        std::function<void(InvisibleHandWorkerTest&)> reachPoint;
    };
    const std::vector<Case> cases = {
        {"asleep before the search", [](InvisibleHandWorkerTest& t) {
             ASSERT_TRUE(WaitFor([&] { return t.clock->WorkerAsleep(); }));
         }},
        {"inside the search", [](InvisibleHandWorkerTest& t) {
             ASSERT_TRUE(t.AdvanceWhenAsleep(25));
             ASSERT_TRUE(WaitFor([&] { return t.search->holding.load(); }));
         }},
        {"with every letter queued", [](InvisibleHandWorkerTest& t) {
             t.search->released = true;
             ASSERT_TRUE(t.AdvanceWhenAsleep(25));
             // Seven actions are pending for six tiles. No frame has been stepped in this case
             // yet, so the letters are queued but not applied.
             ASSERT_TRUE(WaitFor([] { return engine::MainThreadQueue::PendingCount() == 7; }));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board.live = MakeBlankBoard(2, 3);
        // The board object is shared by the cases, so its counter has to start from zero each
        // time.
        board.reveals = 0;
        search = std::make_shared<ScriptedSearch>();
        search->answer = EveryCell('T', "rule");
        search->holdFirstRun = std::string(c.name) == "inside the search";
        MakeWorker(Mode::Gated);
        RegisterAndTrigger();
        c.reachPoint(*this);

        // In the second case nothing sets released, so the worker must be able to go while its
        // search is still held.
        worker.reset();
        // These frames would run any action left in the queue and so expose a letter applied too
        // late.
        StepFrames(3);

        EXPECT_EQ(TilesWithoutLetter(*board.live), 6);
        EXPECT_EQ(board.reveals, 0);
        EXPECT_EQ(engine::MainThreadQueue::PendingCount(), 0u);
    }
}

TEST_F(InvisibleHandWorkerTest, TheDebugReportSumsTheRunsSinceTheLastReset) {
    std::vector<std::string> set, appended;
    DebugEvents::SetDebugWordGenText.Add([&](std::string text) { set.push_back(text); });
    DebugEvents::AppendDebugWordGenText.Add([&](std::string text) { appended.push_back(text); });
    search->answer = [](const CandidateBoardDataModel& candidate) {
        // Takes the usual full grid and adds the text and word count that the report is made of.
        auto results = EveryCell('A', "rule")(candidate);
        results->sb = "found: at;";
        results->wordCount = 3;
        return results;
    };
    search->searchMilliseconds = 7;
    MakeWorker(Mode::FreeRunning);
    RegisterAndTrigger();
    // Waits for the third piece of text, the search time, because the report arrives in three
    // separate appends.
    ASSERT_TRUE(PumpUntil([&] { return appended.size() == 3; }));

    // The report first sets an empty text, which clears the previous one, and then appends its
    // parts.
    EXPECT_EQ(set, std::vector<std::string>{""});
    EXPECT_EQ(appended, (std::vector<std::string>{"found: at;\n", "WORDS: 3\n.", "7 ms"}));
    ASSERT_EQ(worker->ivhHandResultsList().size(), 1u);
    worker->ResetResultsList();
    EXPECT_TRUE(worker->ivhHandResultsList().empty());
}

}  // namespace
}  // namespace lexiburst::test
