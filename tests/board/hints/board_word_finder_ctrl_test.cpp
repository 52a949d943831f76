/*
 * Checks BoardWordFinderCtrl against a live board: it takes a snapshot of the cells, searches it
 * for dictionary words, and hands back paths of live cells. FindAllWords returns a task that
 * finishes as frames are stepped, while FindWords gives its result at once. Tests set the words
 * and the board first, then raise LevelInitialised, which builds the board that the search reads.
 * Limits, directions and cell states are then varied to see which words remain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "mechanics/model/grid_mechanic_components.h"
#include "round/constraints/level_constraints_state.h"
#include "tests/board/hints/hints_scene_helpers.h"

namespace lexiburst {
namespace {

class BoardWordFinderCtrlTest : public test::HintsSceneTest {
protected:
    // A multiset keeps repeats, so a word found twice by mistake makes the comparison fail.
    std::multiset<std::string> Words(const std::vector<FoundWord>& found) {
        std::multiset<std::string> words;
        for (const auto& word : found) words.insert(word.word);
        return words;
    }
};

TEST_F(BoardWordFinderCtrlTest, ResultsArriveOnTheMainThreadAsLiveCells) {
    SetWords({"cat", "act"});
    SetBoard({"ca", "t."});
    GameEvents::LevelInitialised.Raise();

    const auto mainThread = std::this_thread::get_id();
    bool onMainThread = false;
    std::size_t delivered = 0;
    auto task = finder->FindAllWords([&](const std::vector<FoundWord>& found) {
        onMainThread = std::this_thread::get_id() == mainThread;
        delivered = found.size();
    });
    Await(task);
    const auto result = task.GetResult();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(delivered, result->size());
    EXPECT_EQ(Words(*result), (std::multiset<std::string>{"act", "cat"}));
    const auto cat = std::ranges::find(*result, std::string("cat"), &FoundWord::word);
    ASSERT_EQ(cat->path.size(), 3u);
    // The path goes east from "c" to "a" and then diagonally down to "t", so words may bend and
    // use diagonals.
    EXPECT_EQ(cat->path[0].Get(), Cell(0, 0));
    EXPECT_EQ(cat->path[1].Get(), Cell(0, 1));
    EXPECT_EQ(cat->path[2].Get(), Cell(1, 0));
}

TEST_F(BoardWordFinderCtrlTest, ASecondSearchMakesTheFirstReturnNone) {
    SetWords({"cat", "act"});
    SetBoard({"ca", "t."});
    GameEvents::LevelInitialised.Raise();

    int firstCalls = 0;
    auto first = finder->FindAllWords([&](const auto&) { ++firstCalls; });
    // No frame is stepped between the two calls, so the first search has had no chance to deliver.
    // It must still complete, with no value rather than a fault, and its callback must stay
    // silent.
    auto second = finder->FindAllWords();
    Await(first);
    Await(second);
    EXPECT_FALSE(first.GetResult().has_value());
    ASSERT_TRUE(second.GetResult().has_value());
    EXPECT_EQ(second.GetResult()->size(), 2u);
    EXPECT_EQ(firstCalls, 0);
}

TEST_F(BoardWordFinderCtrlTest, TheBoardManagerKeepsTheWordsFoundAfterAChange) {
    SetWords({"cat", "act", "tac"});
    SetBoard({"cat"});
    GameEvents::LevelInitialised.Raise();  // builds the board, which is a change

    // The test never calls the finder itself: the manager starts the search because the board
    // changed. "act" is absent since "c" and "t" are not neighbours in this row.
    ASSERT_TRUE(AwaitFoundWords());
    EXPECT_EQ(Words(manager->FoundWordsOnBoard()), (std::multiset<std::string>{"cat", "tac"}));
    EXPECT_EQ(manager->WordsOnBoard(), (std::set<std::string>{"cat", "tac"}));
}

TEST_F(BoardWordFinderCtrlTest, AppliesTheLevelsLengthLimitAndBannedLengths) {
    SetWords({"tone", "tones", "one", "ones"});
    auto level = SetBoard({"tones"});
    level->levelMaxWordLength = 4;
    level->levelConstraints = std::make_shared<LevelConstraintsConfigDataModel>();
    level->levelConstraints->enabled = true;
    // The level maximum of 4 drops "tones" and the banned length 3 drops "one", which leaves the
    // two words of four letters.
    level->levelConstraints->constraints["bannedWordLengths"] = R"({"wordLengths":[3]})";
    // The constraints are read into the state here, so this call has to follow the lines that fill
    // them in.
    LevelConstraintsState::ConfigureForLevel();
    GameEvents::LevelInitialised.Raise();

    const auto found = finder->FindWords(std::nullopt, false);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(Words(*found), (std::multiset<std::string>{"ones", "tone"}));
}

// A level may give any maximum; the search goes no further than the board,
// and the banned lengths are looked up only that far.
TEST_F(BoardWordFinderCtrlTest, ALevelsHugeMaximumIsClampedToTheBoard) {
    SetWords({"tone", "tones", "one", "ones"});
    auto level = SetBoard({"tones"});
    // The board has five cells, so the longest possible word has five letters, and all four words
    // are still found.
    level->levelMaxWordLength = std::numeric_limits<int>::max();
    GameEvents::LevelInitialised.Raise();

    const auto found = finder->FindWords(std::nullopt, false);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(Words(*found), (std::multiset<std::string>{"one", "ones", "tone", "tones"}));
}

TEST_F(BoardWordFinderCtrlTest, SkipsUnplayableCellsAndCountsFallingTiles) {
    SetWords({"cat", "cab"});
    wordGameConfig->tileMovementConfig = std::make_shared<TileMovementConfigDataModel>();
    wordGameConfig->tileMovementConfig->moveSpeed = 1.0f;
    SetBoard({"cat", "b.."});
    GameEvents::LevelInitialised.Raise();
    // "cab" would pass through the boxed cell; "cat" ends on a falling tile.
    Cell(0, 1)->Data()->cellMechanics().Add(
        test::Mechanic<PreventPlayableMechanicComponent>(MechanicType::Box, 1));
    const auto found = finder->FindWords(std::nullopt, false);
    ASSERT_TRUE(found.has_value());
    // Both words use the "a" at row 0, column 1, so blocking that one cell leaves nothing.
    EXPECT_TRUE(found->empty());

    Cell(0, 1)->Data()->cellMechanics().Remove(MechanicType::Box);
    // A long way to go at a low speed keeps the tile moving after the one frame stepped below, so
    // the search meets it in mid-fall.
    TileAt(0, 2)->TileMoverCtrl()->SimpleMove(engine::Vector3(0, 9), Cell(0, 2)->transform().position(), {});
    StepFrame();
    ASSERT_TRUE(TileAt(0, 2)->Falling());
    const auto grid = BoardWordFinderCtrl::TakeSnapshot(*manager);
    EXPECT_TRUE(grid.playable[static_cast<std::size_t>(grid.Index(0, 2))]);
    EXPECT_EQ(Words(*finder->FindWords(std::nullopt, false)), (std::multiset<std::string>{"cab", "cat"}));
}

// Playing refuses any text holding "*", so no found word, and so no hint,
// may pass through a "*" tile.
TEST_F(BoardWordFinderCtrlTest, NoWordPassesThroughAWildcardTile) {
    // If "*" stood for any letter, both "cat" and "cot" would match later on. "at" lies on the
    // board but is not found even before the change, so words of two letters are outside this
    // search.
    SetWords({"cat", "cot", "at"});
    SetBoard({"cat", "..."});
    GameEvents::LevelInitialised.Raise();
    ASSERT_EQ(Words(*finder->FindWords(std::nullopt, false)), (std::multiset<std::string>{"cat"}));
    // The letter is changed directly in the cell data with no event raised. The next search still
    // sees it, because each search takes its snapshot afresh.
    Cell(0, 1)->Data()->tileData->letterData->letter = "*";
    const auto found = finder->FindWords(std::nullopt, false);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->empty());
    auto task = finder->FindAllWords();
    Await(task);
    ASSERT_TRUE(task.GetResult().has_value());
    EXPECT_TRUE(task.GetResult()->empty());
    // Index 1 is the cell in row 0, column 1, the one that now holds "*".
    EXPECT_FALSE(BoardWordFinderCtrl::TakeSnapshot(*manager).playable[1]);
}

TEST_F(BoardWordFinderCtrlTest, SearchesOnlyTheGivenDirections) {
    SetWords({"cat", "tac"});
    SetBoard({"cat"});
    GameEvents::LevelInitialised.Raise();
    EXPECT_EQ(Words(*finder->FindWords(std::vector<Direction>{Direction::East}, false)),
              (std::multiset<std::string>{"cat"}));
    // Without a list in the call the finder's own directions apply; a list given in the call, as
    // above, is used instead.
    finder->directionsToCheck = {Direction::West};
    EXPECT_EQ(Words(*finder->FindWords(std::nullopt, false)), (std::multiset<std::string>{"tac"}));
}

TEST_F(BoardWordFinderCtrlTest, WithoutTheDictionaryTheSearchFails) {
    SetBoard({"cat"});
    GameEvents::LevelInitialised.Raise();
    // The dictionary goes only after the board is built, and a frame is stepped so that the
    // removal takes effect. The task then ends as faulted, which differs from the empty result of
    // a replaced search.
    engine::Destroy(dictionary->sceneObject());
    StepFrame();
    auto task = finder->FindAllWords();
    Await(task);
    EXPECT_TRUE(task.IsFaulted());
}

}  // namespace
}  // namespace lexiburst
