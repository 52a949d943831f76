/*
 * Checks BoardWordFinder on plain grids and a small word list, with no board scene. A search runs
 * on a worker thread, and its result and callback reach the main thread as frames are stepped.
 * Starting another search or destroying the finder cancels the one under way, which then completes
 * with no value. Where a result is expected in full, its size is compared with a direct
 * FindWordsInGrid call.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "board/hints/board_word_finder.h"
#include "engine/tasks/task.h"
#include "tests/wordgrid/word_finder_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class HintsBoardWordFinderTest : public test::EngineTest {
protected:
    std::shared_ptr<const WordList> words = test::MakeWordList({"cat", "cats", "act", "tact", "scat"});
    WordFinderGrid grid = test::MakeGrid({"cat", "tsa", "cta"});

    // Frames must be stepped while waiting, since sleeping alone would never let the main thread
    // receive the result. If the time runs out, the check below records a failure, so the empty
    // value returned then cannot pass for a cancelled search.
    BoardWordFinder::Result Await(const engine::Task<BoardWordFinder::Result>& task) {
        // The worker runs on the wall clock: step frames until it is back,
        // within a generous bound.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            StepFrame();
            std::this_thread::yield();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : std::nullopt;
    }
};

TEST_F(HintsBoardWordFinderTest, DeliversTheListOnTheMainThread) {
    BoardWordFinder finder;
    const auto mainThread = std::this_thread::get_id();
    int calls = 0;
    bool onMainThread = false;
    auto task = finder.FindAllWords(grid, words, WordFinderOptions{}, [&](const std::vector<WordFinderMatch>& list) {
        ++calls;
        onMainThread = std::this_thread::get_id() == mainThread;
        EXPECT_FALSE(list.empty());
    });
    const auto result = Await(task);
    ASSERT_TRUE(result.has_value());
    // The same search run directly on this thread gives the expected number of matches, so no
    // count has to be written by hand.
    const auto direct = FindWordsInGrid(grid, words->Root(), WordFinderOptions{});
    EXPECT_EQ(result->size(), direct->size());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Running FindAllWords"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Finished FindAllWords"));
}

TEST_F(HintsBoardWordFinderTest, ASecondSearchMakesTheFirstReturnNone) {
    BoardWordFinder finder;
    int firstCalls = 0;
    auto first = finder.FindAllWords(grid, words, WordFinderOptions{}, [&](const auto&) { ++firstCalls; });
    auto second = finder.FindAllWords(grid, words, WordFinderOptions{});
    EXPECT_FALSE(Await(first).has_value());
    const auto result = Await(second);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->empty());
    EXPECT_EQ(firstCalls, 0);
}

TEST_F(HintsBoardWordFinderTest, DestroyingTheFinderCancelsItsSearch) {
    auto finder = std::make_unique<BoardWordFinder>();
    bool called = false;
    auto task = finder->FindAllWords(grid, words, WordFinderOptions{}, [&](const auto&) { called = true; });
    // The task outlives the finder. It must still complete, so that code waiting on it does not
    // hang, and the callback must not run.
    finder.reset();
    EXPECT_FALSE(Await(task).has_value());
    EXPECT_FALSE(called);
}

TEST_F(HintsBoardWordFinderTest, RefusesAMissingWordList) {
    BoardWordFinder finder;
    // The exception comes from the call itself and not through the task, so no search is started.
    EXPECT_THROW((void)finder.FindAllWords(grid, nullptr, WordFinderOptions{}), std::invalid_argument);
}

// Many overlapping searches on a larger board, each cancelling the one
// before: only the last one delivers. Meant for the thread sanitizer.
TEST_F(HintsBoardWordFinderTest, OverlappingSearchesSmoke) {
    const auto big = test::MakeGrid({"catsca", "tacats", "scatac", "actsat", "tcasct", "satcat"});
    BoardWordFinder finder;
    std::vector<engine::Task<BoardWordFinder::Result>> tasks;
    // One frame between starts lets some searches finish and others be cancelled, so the threads
    // overlap at varying points.
    for (int i = 0; i < 8; ++i) {
        tasks.push_back(finder.FindAllWords(big, words, WordFinderOptions{}));
        StepFrame();
    }
    // Stops before the last task. An earlier one may have no value or a full one, depending on
    // timing, but an empty list would mean that a cancelled search had delivered.
    for (std::size_t i = 0; i + 1 < tasks.size(); ++i) {
        const auto result = Await(tasks[i]);
        // A search may have finished in an earlier frame before the next began.
        if (result) {
            EXPECT_FALSE(result->empty());
        }
    }
    const auto last = Await(tasks.back());
    ASSERT_TRUE(last.has_value());
    // Nothing replaces the last search, so it must give the same number of matches as the direct
    // search.
    EXPECT_EQ(last->size(), FindWordsInGrid(big, words->Root(), WordFinderOptions{})->size());
}

}  // namespace
}  // namespace lexiburst
