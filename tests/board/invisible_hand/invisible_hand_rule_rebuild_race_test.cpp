#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "board/invisible_hand/invisible_hand_worker.h"
#include "board/letters/letter_factory.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "tests/board/invisible_hand/invisible_hand_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {
namespace {

const std::vector<std::string> Words = {"ace", "act", "bat", "cab", "cat", "eat", "ice", "oat", "sea", "tea", "toe"};

// While searches run on the worker thread, the main thread does what a level
// load and a mission completion do to the rules: a new configuration, new
// tries and made-word sets, the made words of finished runs joining their
// sets; and it registers new boards. Run under the race detector, nothing
// the search reads may be written meanwhile.
TEST_F(EngineTest, RuleRebuildsAndNewBoardsRaceRunningSearchesSafely) {
    auto letters = std::make_shared<LetterFactory>();
    letters->InitializeInvisibleHandCharacterProbabilities();
    FakeLiveBoard board;
    board.live = MakeBlankBoard(6, 6);
    UseDefaultRulesWithWords(Words);
    InvisibleHandState::CurrentInvisibleHand->targetWordsThreshold = 1000;  // every letter tried at every cell
    auto clock = std::make_shared<ManualInvisibleHandClock>(ManualInvisibleHandClock::Mode::FreeRunning);
    auto worker = std::make_unique<InvisibleHandWorker>(board, letters, InvisibleHandWorker::Options{clock, nullptr, 5});

    int rebuilds = 0;
    for (int refill = 0; refill < 60; ++refill) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 6; ++column) ReplaceTile(*board.live, row, column);
        }
        RegisterLiveBoard(*worker, *board.live, {"t"});
        worker->TryTriggerInvisibleHandCalculations();
        while (worker->IsRunning()) {
            // A mission completed: new tries and sets for the same rules.
            const auto& rules = InvisibleHandState::CurrentInvisibleHandRuntimeData->ruleRuntimeDatas;
            for (const auto& [rule, runtime] : rules) {
                runtime->wordSetsMade.load()->insert("tea");
                if (rebuilds % 2) runtime->wordSetsMade.store(std::make_shared<std::unordered_set<std::string>>());
            }
            // A new level: a new configuration and runtime records.
            if (rebuilds % 5 == 0) {
                UseDefaultRulesWithWords(Words);
                InvisibleHandState::CurrentInvisibleHand->targetWordsThreshold = rebuilds % 2 ? -1 : 1000;
            }
            ++rebuilds;
            // A new board, registered while the search runs.
            RegisterLiveBoard(*worker, *board.live, {"t"});
            StepFrame();
        }
        StepFrame();
    }
    ASSERT_TRUE(WaitFor([&] {
        StepFrame();
        return !worker->IsRunning() && worker->cellsWaitingForValues().empty();
    }));
    worker.reset();
    EXPECT_EQ(TilesWithoutLetter(*board.live), 0);
    EXPECT_GT(rebuilds, 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace lexiburst::test
