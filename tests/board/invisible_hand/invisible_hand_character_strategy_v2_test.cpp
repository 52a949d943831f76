/*
 * Checks which invisible hand rules are active for a configuration, and how the V2 strategy marks
 * a candidate board, fills its waiting cells and reports the words it made. Rules live in the
 * shared InvisibleHandState, so a test configures them first; Run then takes a snapshot, hands it
 * over with a seeded generator, and calls Init and Execute. The results carry a grid with the rule
 * behind each letter, the made words as text, and the same words in a form that JoinMadeWords puts
 * into the live rule data afterwards.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/invisible_hand/invisible_hand_character_strategy_v2.h"
#include "board/invisible_hand/invisible_hand_rules_snapshot.h"
#include "foundation/random/tracked_random.h"
#include "mechanics/invisible_hand/invisible_hand_constants.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "mechanics/model/mechanic_components.h"
#include "tests/board/board_test_helpers.h"
#include "tests/board/invisible_hand/invisible_hand_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {
namespace {

std::shared_ptr<InvisibleHandRuleDataModel> Rule(const std::string& id, bool enabled = true) {
    auto rule = std::make_shared<InvisibleHandRuleDataModel>();
    rule->id = id;
    rule->enabled = enabled;
    return rule;
}

// One configuration and the rules expected from it. The ids and enabled lists are parallel, so
// enabled needs an entry for each id.
struct ActiveRulesCase {
    const char* name;
    std::vector<std::string> ids;
    std::vector<bool> enabled;
    std::vector<std::string> order;
    // Ids of the active rules, in order; none for a null result.
    std::optional<std::vector<std::string>> active;
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const ActiveRulesCase& c, std::ostream* os) { *os << c.name; }

class ActiveRulesTest : public EngineTest, public testing::WithParamInterface<ActiveRulesCase> {};

TEST_P(ActiveRulesTest, FollowTheRuleOrder) {
    const ActiveRulesCase& c = GetParam();
    auto config = std::make_shared<InvisibleHandConfigDataModel>();
    for (std::size_t i = 0; i < c.ids.size(); ++i) config->rules.push_back(Rule(c.ids[i], c.enabled[i]));
    config->ruleOrder = c.order;
    InvisibleHandState::SetCurrentInvisibleHand(config);
    const auto active = InvisibleHandStrategy::GetActiveRules();
    // Stopping here on a mismatch is what makes the later *c.active valid: past the early return,
    // both optionals hold a value.
    ASSERT_EQ(active.has_value(), c.active.has_value());
    if (!active) return;
    std::vector<std::string> ids;
    // A null entry becomes a visible mismatch in the comparison instead of a crash.
    for (const auto& runtime : *active) ids.push_back(runtime ? runtime->rule->id : "<none>");
    EXPECT_EQ(ids, *c.active);
}

// The order list decides both selection and sequence, and a rule it does not name is left out even
// when enabled, as WR2 is in the third case. Case matters for the first mention of an id: "Words"
// alone finds nothing for "words", yet "WORDS" after "words" yields the rule a second time. An
// empty order or rule list is expected to give nullopt, not an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActiveRulesTest,
    testing::Values(
        ActiveRulesCase{"GoalGuardBeforeRandom", {"WR2", "GG"}, {true, true}, {"GG", "WR2"},
                        std::vector<std::string>{"GG", "WR2"}},
        ActiveRulesCase{"AnOrderEntryInOtherCaseDropsTheRule", {"words", "WR2"}, {true, true}, {"Words", "WR2"},
                        std::vector<std::string>{"WR2"}},
        ActiveRulesCase{"ALaterIdMatchesIgnoringCase", {"words", "WR2"}, {true, true}, {"words", "WORDS"},
                        std::vector<std::string>{"words", "words"}},
        ActiveRulesCase{"AnIdListedTwiceGivesItsRuleTwice", {"words"}, {true}, {"words", "words"},
                        std::vector<std::string>{"words", "words"}},
        ActiveRulesCase{"ADisabledRuleIsLeftOut", {"words", "WR2"}, {false, true}, {"words", "WR2"},
                        std::vector<std::string>{"WR2"}},
        ActiveRulesCase{"NoOrderIsNone", {"words"}, {true}, {}, std::nullopt},
        ActiveRulesCase{"NoRulesIsNone", {}, {}, {"words"}, std::nullopt}),
    [](const testing::TestParamInfo<ActiveRulesCase>& info) { return std::string(info.param.name); });

// A null configuration has to be tolerated, with the same nullopt as an empty order.
TEST_F(EngineTest, NoConfigurationGivesNoActiveRules) {
    InvisibleHandState::SetCurrentInvisibleHand(nullptr);
    EXPECT_FALSE(InvisibleHandStrategy::GetActiveRules());
}

class InvisibleHandStrategyV2Test : public EngineTest {
protected:
    // Three rows, two columns: row 0 holds letters, rows 1 and 2 wait.
    std::shared_ptr<CandidateBoardDataModel> Candidate() {
        // On this board the strategy reads "K" as 'k' and "?" as '*', so without any mechanics
        // five of the six cells wait for a letter.
        auto board = MakeBlankBoard(3, 2);
        board->GetCell(0, 0)->tileData->letterData = LetterData{"K", 5, "starting"};
        board->GetCell(0, 1)->tileData->letterData = LetterData{"?", 0, "starting"};
        auto candidate = std::make_shared<CandidateBoardDataModel>();
        candidate->board = board;
        return candidate;
    }

    // Runs one whole search. The rules are snapshotted here, so changes to InvisibleHandState have
    // to be made before the call. The generator is rebuilt from the seed each time, so a second
    // run does not continue the first one's random sequence. It is kept in the fixture because the
    // strategy is handed a pointer to it. The goal letters include a duplicate in another case.
    std::shared_ptr<InvisibleHandResults> Run(InvisibleHandCharacterStrategyV2& strategy,
                                              std::shared_ptr<const CandidateBoardDataModel> candidate,
                                              std::optional<InvisibleHandSettings> settings = std::nullopt,
                                              std::int32_t seed = 4) {
        random.emplace(seed);
        strategy.SetRunContext(InvisibleHandRulesSnapshot::Take(), &*random);
        strategy.Init(settings, std::move(candidate), {"T", "t", "O"});
        return strategy.Execute(engine::CancellationToken::None());
    }

    std::optional<TrackedRandom> random;
};

TEST_F(InvisibleHandStrategyV2Test, InitMarksTheCellsAndKeepsTheGoalLettersOnce) {
    auto candidate = Candidate();
    auto& board = *candidate->board;
    // Cells (1, 0) and (1, 1) are closed to letters in two ways, one by a mechanic on the cell and
    // one by a mechanic on the tile; both are expected to end up as '!' with preventLetter set.
    board.GetCell(1, 0)->cellMechanics().Add(MechanicWith<NoTileSpawningComponent>(MechanicType::Blocked));
    board.GetCell(1, 1)->tileData->tileMechanics().Add(MechanicWith<LetterPreventionMechanicComponent>(MechanicType::Ice));
    board.GetCell(2, 0)->cellMechanics().Add(MechanicWith<PreventPlayableMechanicComponent>(MechanicType::Box));
    // A mechanic of value 0 counts for nothing.
    board.GetCell(2, 1)->cellMechanics().Add(MechanicWith<NoTileSpawningComponent>(MechanicType::Blocked, 0));
    // Shares cell (2, 1) with the zero-valued mechanic above, so the checks on cells[5] show that
    // one is ignored while the other counts.
    board.GetCell(2, 1)->tileData->tileMechanics().Add(
        MechanicWith<GoalLetterPreventionMechanicComponent>(MechanicType::Ice));

    InvisibleHandCharacterStrategyV2 strategy;
    // Marking happens in Init, so neither a run context nor Execute is needed here.
    strategy.Init(std::nullopt, candidate, {"T", "t", "O"});
    // The grid is flat, row by row: with two columns, (row, column) is at row * 2 + column, so (2,
    // 0) is cells[4].
    const LetterSearchGrid& marked = strategy.initialBoard();
    EXPECT_EQ(marked.cells[0].letter, 'k');
    EXPECT_EQ(marked.cells[1].letter, '*');  // a "?" letter waits like an empty cell
    EXPECT_EQ(marked.cells[2].letter, '!');
    EXPECT_TRUE(marked.cells[2].preventLetter);
    EXPECT_EQ(marked.cells[3].letter, '!');
    EXPECT_TRUE(marked.cells[3].preventLetter);
    EXPECT_TRUE(marked.cells[4].preventPlayable);
    EXPECT_EQ(marked.cells[4].letter, '*');
    EXPECT_FALSE(marked.cells[5].preventLetter);
    EXPECT_TRUE(marked.cells[5].preventGoalLetter);
    EXPECT_EQ(marked.cells[5].letter, '*');
    // Letters are lowered before duplicates are dropped, and the first mention sets the place:
    // "T", "t", "O" becomes "t", "o".
    EXPECT_EQ(strategy.desiredLetters(), (std::vector<std::string>{"t", "o"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "GRID -> \nk*\n!!\n**"));
}

TEST_F(InvisibleHandStrategyV2Test, CellsBelowABlockerAreBlockedOnRefillsAndFilledForAStartingBoard) {
    UseWeightedRandomRule();
    auto candidate = Candidate();
    // The blocker sits at (0, 1), so rows 1 and 2 of column 1 lie beneath it while column 0 stays
    // open.
    candidate->board->GetCell(0, 1)->cellMechanics().Add(
        MechanicWith<CellBlocksFallingTilesMechanicComponent>(MechanicType::Blocked));

    // Run without settings counts as a refill: the cells under the blocker come back as '?' and
    // blocked, and column 0 is still filled by the rule.
    InvisibleHandCharacterStrategyV2 refill;
    const auto refilled = Run(refill, candidate);
    ASSERT_TRUE(refilled && refilled->grid);
    for (int row = 1; row < 3; ++row) {
        EXPECT_EQ((*refilled->grid)(row, 1).letter, '?');
        EXPECT_TRUE((*refilled->grid)(row, 1).blocked);
        EXPECT_EQ((*refilled->grid)(row, 0).ruleSource, "WR2");
    }

    InvisibleHandCharacterStrategyV2 start;
    // The flag in the settings marks a starting board, for which the blocker does not keep letters
    // from the cells below it. The candidate is the one the refill used.
    const auto started = Run(start, candidate, InvisibleHandSettings{true});
    ASSERT_TRUE(started && started->grid);
    for (int row = 1; row < 3; ++row) {
        EXPECT_FALSE((*started->grid)(row, 1).blocked);
        // The letter depends on the random draw, so the check is just that the cell no longer
        // waits.
        EXPECT_NE((*started->grid)(row, 1).letter, '*');
    }
    // Fewer letters than the shortest word: the first cells filled get
    // weighted letters of no rule.
    EXPECT_EQ((*started->grid)(2, 1).ruleSource, "");
    EXPECT_EQ((*started->grid)(1, 1).ruleSource, "WR2");
}

TEST_F(InvisibleHandStrategyV2Test, TheSameSeedGivesTheSameGridAndSources) {
    UseDefaultRulesWithWords({"ace", "act", "cat", "eat", "kit", "tea", "tie"});
    const auto candidate = Candidate();
    // Separate strategies with equal seeds: nothing carried over in one object can explain equal
    // grids.
    InvisibleHandCharacterStrategyV2 first;
    InvisibleHandCharacterStrategyV2 second;
    const auto a = Run(first, candidate, std::nullopt, 21);
    const auto b = Run(second, candidate, std::nullopt, 21);
    ASSERT_TRUE(a && b && a->grid && b->grid);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ((*a->grid)(row, column).letter, (*b->grid)(row, column).letter);
            EXPECT_EQ((*a->grid)(row, column).ruleSource, (*b->grid)(row, column).ruleSource);
            EXPECT_NE((*a->grid)(row, column).ruleSource, "fallback");
        }
    }
    EXPECT_EQ(a->sb, b->sb);
    // The count belongs to the strategy object; the run of the second one does not add to it.
    EXPECT_EQ(first.executeCount(), 1);
}

// Missing rules are not treated like a cancelled run: the results and grid still come back, with
// waiting cells left as '*', and the error log tells what happened.
TEST_F(InvisibleHandStrategyV2Test, WithoutActiveRulesTheErrorIsLoggedAndNothingIsFilled) {
    InvisibleHandState::SetCurrentInvisibleHand(std::make_shared<InvisibleHandConfigDataModel>());
    InvisibleHandCharacterStrategyV2 strategy;
    const auto results = Run(strategy, Candidate());
    ASSERT_TRUE(results && results->grid);
    EXPECT_EQ((*results->grid)(2, 0).letter, '*');
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[InvisibleHandCharacterStrategyV2][RunSimForRules] -> activeRules is null"));
}

TEST_F(InvisibleHandStrategyV2Test, ACancelledOrContextlessRunGivesNothing) {
    UseWeightedRandomRule();
    InvisibleHandCharacterStrategyV2 strategy;
    // Init is called directly because Run would also hand over a context.
    strategy.Init(std::nullopt, Candidate(), {});
    EXPECT_EQ(strategy.Execute(engine::CancellationToken::None()), nullptr);  // no context handed over

    TrackedRandom generator(1);
    // With the context now in place, the cancelled token is the remaining reason for a null
    // result.
    strategy.SetRunContext(InvisibleHandRulesSnapshot::Take(), &generator);
    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_EQ(strategy.Execute(cancelled.Token()), nullptr);
}

TEST_F(InvisibleHandStrategyV2Test, MadeWordsJoinTheirRulesSetUnlessARebuildReplacedIt) {
    UseDefaultRulesWithWords({"kit"});
    auto candidate = std::make_shared<CandidateBoardDataModel>();
    // One row reading s, k, i and a gap, where a 't' completes "kit" in columns 1 to 3. The 's' is
    // not part of the word but brings the standing letters to three, as many as the word has.
    candidate->board = MakeBlankBoard(1, 4);
    candidate->board->GetCell(0, 0)->tileData->letterData = LetterData{"s", 1, "starting"};
    candidate->board->GetCell(0, 1)->tileData->letterData = LetterData{"k", 5, "starting"};
    candidate->board->GetCell(0, 2)->tileData->letterData = LetterData{"i", 1, "starting"};
    // Set before Run, as the snapshot is taken there.
    InvisibleHandState::CurrentInvisibleHand->targetWordsThreshold = 1;
    InvisibleHandCharacterStrategyV2 strategy;
    const auto results = Run(strategy, candidate);
    ASSERT_TRUE(results && results->grid);
    EXPECT_EQ((*results->grid)(0, 3).letter, 't');
    EXPECT_EQ((*results->grid)(0, 3).ruleSource, "words");
    // Each made word is followed by a comma, so a single word still ends with one.
    EXPECT_EQ(results->sb, "kit,");
    const auto& runtime = InvisibleHandState::CurrentInvisibleHandRuntimeData->ruleRuntimeDatas.front().second;
    // The live set is untouched until the words come back, and a set a
    // rebuild put in meanwhile does not take them.
    EXPECT_EQ(runtime->wordSetsMade.load()->count("kit"), 0u);
    // Plays the part of a rebuild that swaps the set between the search and the join. Neither the
    // old nor the new set holds "kit", so the join has to go by which set the search started from,
    // not by its contents.
    runtime->wordSetsMade.store(std::make_shared<std::unordered_set<std::string>>());
    JoinMadeWords(results->madeWords);
    EXPECT_TRUE(runtime->wordSetsMade.load()->empty());

    // This run snapshots the replacement set. As "kit" was never recorded there, it can be made
    // again, and this time the join finds the same set still in place.
    InvisibleHandCharacterStrategyV2 next;
    const auto again = Run(next, candidate);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->sb, "kit,");
    JoinMadeWords(again->madeWords);
    EXPECT_EQ(runtime->wordSetsMade.load()->count("kit"), 1u);
    // Made once, it no longer counts for the rule.
    InvisibleHandCharacterStrategyV2 third;
    const auto last = Run(third, candidate);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->sb, "");
    // The source is checked and not the letter, since another rule may still happen to choose 't'.
    EXPECT_NE((*last->grid)(0, 3).ruleSource, "words");
}

}  // namespace
}  // namespace lexiburst::test
