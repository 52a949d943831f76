#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/invisible_hand/invisible_hand_snapshot.h"
#include "board/invisible_hand/invisible_hand_worker.h"
#include "board/invisible_hand/simple_letter_strategy.h"
#include "board/letters/letter_factory.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/model/mechanic_components.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "tests/board/board_test_helpers.h"
#include "tests/board/invisible_hand/invisible_hand_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {
namespace {

TEST(InvisibleHandLetterBlockingView, CountsOnlyLetterBlockingElementsAndMovesOnEveryChangeOfTheirUses) {
    const auto moving = DynamicGameElements::DynamicGridElement_TilesMoving;  // does not block letters
    const auto& blocking = LetterBlockingElement();
    const auto updates = DynamicGameElementState::LetterBlockingUpdates();

    RegisterDynamicGameElementCmd::Execute(moving, true);
    EXPECT_EQ(DynamicGameElementState::LetterBlockingElementsUpdating(), 0);
    EXPECT_EQ(DynamicGameElementState::LetterBlockingUpdates(), updates);

    RegisterDynamicGameElementCmd::Execute(blocking, true);
    RegisterDynamicGameElementCmd::Execute(blocking, true);
    EXPECT_EQ(DynamicGameElementState::LetterBlockingElementsUpdating(), 1);
    RegisterDynamicGameElementCmd::Execute(blocking, false);
    EXPECT_EQ(DynamicGameElementState::LetterBlockingElementsUpdating(), 1);
    RegisterDynamicGameElementCmd::DeregisterAllUses(blocking);
    EXPECT_EQ(DynamicGameElementState::LetterBlockingElementsUpdating(), 0);
    EXPECT_EQ(DynamicGameElementState::LetterBlockingUpdates(), updates + 4);

    RegisterDynamicGameElementCmd::Execute(blocking, false);  // not registered: no change
    EXPECT_EQ(DynamicGameElementState::LetterBlockingUpdates(), updates + 4);
    RegisterDynamicGameElementCmd::Execute(blocking, true);
    DynamicGameElementState::Reset();
    EXPECT_EQ(DynamicGameElementState::LetterBlockingElementsUpdating(), 0);
    EXPECT_EQ(DynamicGameElementState::LetterBlockingUpdates(), updates + 6);
}

TEST(InvisibleHandDesiredLetters, SplitsByHowManyOfTheirFirstLetterTheBoardHolds) {
    struct Case {
        const char* name;
        std::shared_ptr<InvisibleHandConfigDataModel> config;
        std::vector<std::string> below;
        std::vector<std::string> atLimit;
    };
    auto three = std::make_shared<InvisibleHandConfigDataModel>();
    three->maxGoalLettersOnBoard = 3;
    const LetterHistogram histogram{{'a', 2}, {'b', 3}};
    const std::vector<std::string> desired{"a", "b", "c", " ", "", "bq"};
    const std::vector<Case> cases = {
        {"no configuration: 2", nullptr, {"c"}, {"a", "b", "bq"}},
        {"configured limit", three, {"a", "c"}, {"b", "bq"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InvisibleHandState::SetCurrentInvisibleHand(c.config);
        const auto [below, atLimit] = InvisibleHandWorker::GetFilteredDesiredCharacters(desired, histogram);
        EXPECT_EQ(below, c.below);
        EXPECT_EQ(atLimit, c.atLimit);
    }
    const auto [none, alsoNone] = InvisibleHandWorker::GetFilteredDesiredCharacters({}, histogram);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(alsoNone.empty());
}

TEST(InvisibleHandSnapshot, TheCandidateCopySharesNothingWithTheRegisteredBoard) {
    CandidateBoardDataModel candidate;
    candidate.board = MakeBlankBoard(2, 2);
    candidate.mechanicsQueue.push_back(MechanicWith<LetterPreventionMechanicComponent>(MechanicType::Ice, 2));
    const auto copy = CloneCandidateBoard(candidate);

    candidate.board->GetCell(0, 0)->tileData->letterData = LetterData{"q", 10, "late"};
    candidate.mechanicsQueue.front()->value = 9;

    EXPECT_FALSE(copy->board->GetCell(0, 0)->tileData->letterData);
    EXPECT_EQ(copy->board->GetCell(0, 0)->tileData->Guid, candidate.board->GetCell(0, 0)->tileData->Guid);
    ASSERT_EQ(copy->mechanicsQueue.size(), 1u);
    EXPECT_EQ(copy->mechanicsQueue.front()->value, 2);
}

TEST(SimpleLetterStrategy, DrawsAWeightedLetterForEveryTileWithoutOne) {
    auto letters = std::make_shared<LetterFactory>();
    letters->InitializeInvisibleHandCharacterProbabilities();
    auto board = MakeBlankBoard(3, 3);
    board->GetCell(0, 0)->tileData->letterData = LetterData{"k", 5, "starting"};
    board->GetCell(1, 1)->cellMechanics().Add(MechanicWith<LetterPreventionMechanicComponent>(MechanicType::Blocked));
    board->GetCell(2, 2)->SetTileData(nullptr);
    auto candidate = std::make_shared<CandidateBoardDataModel>();
    candidate->board = board;

    SimpleLetterStrategy strategy(letters, 11);
    strategy.Init(std::nullopt, candidate, {});
    const auto results = strategy.Execute(engine::CancellationToken::None());

    ASSERT_TRUE(results && results->grid);
    const auto& grid = *results->grid;
    const auto drawable = letters->GetAvailableLetters();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const auto& entry = grid(r, c);
            const bool needsLetter = !(r == 0 && c == 0) && !(r == 1 && c == 1) && !(r == 2 && c == 2);
            if (!needsLetter) {
                EXPECT_EQ(entry.letter, '\0') << r << "," << c;
                continue;
            }
            EXPECT_NE(std::find(drawable.begin(), drawable.end(), entry.letter), drawable.end());
            EXPECT_EQ(entry.ruleSource, "random");
        }
    }
    EXPECT_TRUE(grid(1, 1).preventLetter);

    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_EQ(strategy.Execute(cancelled.Token()), nullptr);
}

}  // namespace
}  // namespace lexiburst::test
