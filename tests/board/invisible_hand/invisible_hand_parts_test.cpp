/*
 * Checks four pieces of the letter search without starting a worker: the pooled candidate grid,
 * the count of letter-blocking elements, the split of desired letters by a limit, and the copy of
 * a candidate board. The first three use shared state: the array pool, the element registry and
 * the current configuration. The registry must therefore start without blocking elements, while
 * the update counter is compared with a value read first.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/invisible_hand/invisible_hand_snapshot.h"
#include "board/invisible_hand/invisible_hand_strategy.h"
#include "foundation/pools/collection_pooling.h"
#include "board/invisible_hand/invisible_hand_worker.h"
#include "board/letters/letter_factory.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/model/mechanic_components.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "tests/board/board_test_helpers.h"
#include "tests/board/invisible_hand/invisible_hand_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {
namespace {

class CandidateLetterGridTest : public EngineTest {};

TEST_F(CandidateLetterGridTest, ItsLettersComeFromTheSharedPoolAndGoBackFresh) {
    auto& pool = CollectionPooling::CandidateLetterArrayPool;
    {
        CandidateLetterGrid grid(2, 3);
        grid(1, 2).letter = 'q';
        grid(1, 2).ruleSource = "WR2";
        grid(0, 0).blocked = true;
        EXPECT_EQ(pool.FreeCount(6), 0u);
        // Two grid objects leave this scope, but after the move only one owns the array. If both
        // returned it, 2 arrays of length 6 would be counted as free.
        const CandidateLetterGrid moved = std::move(grid);
        EXPECT_EQ(moved(1, 2).letter, 'q');
    }
    EXPECT_EQ(pool.FreeCount(6), 1u) << "the moved-from grid gives nothing back twice";
    // The shape differs, but 3 × 2 also needs 6 cells, so the array that held 'q' is taken again
    // and the free count drops from 1 to 0. Every cell is checked, since a stale value could turn
    // up at other coordinates.
    const CandidateLetterGrid reused(3, 2);
    EXPECT_EQ(pool.FreeCount(6), 0u);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ(reused(row, column).letter, '\0');
            EXPECT_FALSE(reused(row, column).blocked);
            EXPECT_TRUE(reused(row, column).ruleSource.empty());
        }
    }
}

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
    // One of the two uses is left at this point. Uses of one element count as one blocking
    // element, but each change moves the counter: two registrations, one removal and this call
    // make 4.
    RegisterDynamicGameElementCmd::DeregisterAllUses(blocking);
    EXPECT_EQ(DynamicGameElementState::LetterBlockingElementsUpdating(), 0);
    EXPECT_EQ(DynamicGameElementState::LetterBlockingUpdates(), updates + 4);

    RegisterDynamicGameElementCmd::Execute(blocking, false);  // not registered: no change
    EXPECT_EQ(DynamicGameElementState::LetterBlockingUpdates(), updates + 4);
    RegisterDynamicGameElementCmd::Execute(blocking, true);
    // With an element still registered, Reset moves the counter too: 4 + 1 + 1 = 6.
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
    // Only the first letter of an entry counts, so "bq" goes wherever "b" goes. With 2 on the
    // board, 'a' is at the default limit of 2 but below a limit of 3. The blank and empty entries
    // land in neither list.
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

    // Both writes come after the copy, so a shared tile or mechanic would show there as a letter
    // or a 9.
    candidate.board->GetCell(0, 0)->tileData->letterData = LetterData{"q", 10, "late"};
    candidate.mechanicsQueue.front()->value = 9;

    EXPECT_FALSE(copy->board->GetCell(0, 0)->tileData->letterData);
    // A copied tile keeps the Guid of its original.
    EXPECT_EQ(copy->board->GetCell(0, 0)->tileData->Guid, candidate.board->GetCell(0, 0)->tileData->Guid);
    ASSERT_EQ(copy->mechanicsQueue.size(), 1u);
    EXPECT_EQ(copy->mechanicsQueue.front()->value, 2);
}

}  // namespace
}  // namespace lexiburst::test
