#include <chrono>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "board/invisible_hand/invisible_hand_worker.h"
#include "board/letters/letter_factory.h"
#include "engine/core/main_thread_queue.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "tests/board/invisible_hand/invisible_hand_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {
namespace {

// The player keeps playing words while searches run: tiles are cleared and
// replaced, candidate boards dropped and registered again, falling tiles hold
// letters back. However the runs and the hand-backs interleave, every tile
// ends up with a letter.
class InvisibleHandRefillSoakTest : public EngineTest {
protected:
    void TearDown() override {
        worker.reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<LetterFactory> letters = std::make_shared<LetterFactory>();
    FakeLiveBoard board;
    std::unique_ptr<InvisibleHandWorker> worker;
};

TEST_F(InvisibleHandRefillSoakTest, AThousandRefillsWhileThePlayerPlaysLeaveNoTileWithoutALetter) {
    constexpr int Rows = 6;
    constexpr int Columns = 6;
    constexpr int Refills = 1000;
    letters->InitializeInvisibleHandCharacterProbabilities();
    // The letter search itself, with a word rule whose words the board can spell.
    UseDefaultRulesWithWords({"ace", "aces", "act", "bat", "cab", "cat", "eat", "ice", "oat", "sea", "tea", "toe"});
    board.live = MakeBlankBoard(Rows, Columns);
    auto clock = std::make_shared<ManualInvisibleHandClock>(ManualInvisibleHandClock::Mode::FreeRunning);
    worker = std::make_unique<InvisibleHandWorker>(board, letters, InvisibleHandWorker::Options{clock, nullptr, 3});
    std::mt19937 script(20240611);
    auto chance = [&](int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(script) == 1; };
    auto anyRow = std::uniform_int_distribution<int>(0, Rows - 1);
    auto anyColumn = std::uniform_int_distribution<int>(0, Columns - 1);

    RegisterLiveBoard(*worker, *board.live);
    worker->TryTriggerInvisibleHandCalculations();
    int fallingFrames = 0;
    int wordsPlayedDuringSearches = 0;
    auto playWord = [&] {
        // A played word clears a few cells; new blank tiles take their place.
        // Sometimes the clear opens (and drops the candidate) a frame before
        // the new board is registered.
        if (worker->IsRunning()) ++wordsPlayedDuringSearches;
        const bool clearOpens = chance(4);
        if (clearOpens) worker->ClearCandidateBoard();
        for (int i = 0; i < 3; ++i) ReplaceTile(*board.live, anyRow(script), anyColumn(script));
        if (fallingFrames == 0 && chance(6)) {
            RegisterDynamicGameElementCmd::Execute(LetterBlockingElement(), true);
            fallingFrames = 1 + static_cast<int>(script() % 3);
        }
        if (clearOpens) StepFrame();
        RegisterLiveBoard(*worker, *board.live);
        worker->TryTriggerInvisibleHandCalculations();
    };
    // One frame of play; every completed run (a reveal) is one refill. Words
    // are played while a search runs, and between its hand-back and the
    // frame that applies it.
    auto playOneFrame = [&] {
        if (chance(2)) playWord();
        if (fallingFrames == 0) {
            EXPECT_TRUE(WaitFor([&] { return engine::MainThreadQueue::PendingCount() > 0 || !worker->IsRunning(); }));
        }
        if (chance(3)) playWord();
        StepFrame();
        if (fallingFrames > 0 && --fallingFrames == 0) {
            RegisterDynamicGameElementCmd::Execute(LetterBlockingElement(), false);
        }
    };
    ASSERT_TRUE(WaitFor(
        [&] {
            if (board.reveals < Refills) playOneFrame();
            return board.reveals >= Refills;
        },
        std::chrono::seconds(300)));
    if (fallingFrames > 0) RegisterDynamicGameElementCmd::Execute(LetterBlockingElement(), false);

    ASSERT_TRUE(WaitFor([&] {
        StepFrame();
        return !worker->IsRunning() && worker->cellsWaitingForValues().empty();
    }));
    EXPECT_EQ(TilesWithoutLetter(*board.live), 0);
    EXPECT_GT(wordsPlayedDuringSearches, Refills / 4);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace lexiburst::test
