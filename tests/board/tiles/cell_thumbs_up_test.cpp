/*
 * Checks when a cell cheers for a cleared word. The fixture builds a single cell at row 1, column
 * 2, with its controller, an animator and a config that the tests can edit. A test puts earlier
 * words into LevelScoreState, passes a word to OnTileCleared and then reads the animator's state,
 * the one sign of a cheer used here. The cheer needs the cell on the word's path, enough words on
 * record and a score that reaches the configured percentile.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/board/use_word_game_config.h"
#include "board/model/played_word_data_model.h"
#include "board/scoring/level_score_state.h"
#include "board/tiles/cell_thumbs_up_ctrl.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "engine/scene/scene_object.h"
#include "round/config/get_word_game_config_qry.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class CellThumbsUpTest : public test::EngineTest {
protected:
    void SetUp() override {
        // With these values the third word can be the first to cheer, and it has to reach the
        // median of the recorded scores.
        thumbsUpConfig = std::make_shared<ThumbsUpConfigDataModel>();
        thumbsUpConfig->wordsToFindBeforeCanTrigger = 3;
        thumbsUpConfig->scorePercentileTrigger = 0.5f;
        config = std::make_shared<WordGameConfigDataModel>();
        config->enabled = true;
        config->thumbsUpConfig = thumbsUpConfig;
        test::UseWordGameConfig(config);

        auto* object = engine::SceneObject::Create("TileCell: 1, 2");
        // The object stays inactive until its components, animator and cell position are in place,
        // so activation finds them complete.
        object->SetActive(false);
        thumbs = object->AddComponent<CellThumbsUpCtrl>();
        animator = object->AddComponent<engine::Animator>();
        animator->AddState("ThumbsUp_IdleOff", 1.0f, true);
        animator->AddState("ThumbsUp_Trigger", 1.0f);
        thumbs->animator = animator;
        auto* cell = object->AddComponent<TileCell>();
        cell->Row = 1;
        cell->Column = 2;
        object->SetActive(true);
        thumbs->Configure(cell);
    }

    // Records a word of the score in the level.
    static void Record(const std::string& word, int wordScore) {
        auto played = std::make_shared<PlayedWordDataModel>();
        played->word = word;
        played->wordScore = wordScore;
        LevelScoreState::PlayWord(played);
    }

    // A word of the score whose path runs through the given cells.
    static std::shared_ptr<PlayedWordDataModel> Word(int wordScore, std::vector<std::pair<int, int>> path) {
        auto played = std::make_shared<PlayedWordDataModel>();
        played->wordScore = wordScore;
        // The path cells carry a position and nothing else, so the controller has to find its own
        // cell by row and column.
        for (auto [row, column] : path) {
            auto cell = std::make_shared<TileCellData>();
            cell->SetPosition(row, column);
            played->wordPath.push_back(cell);
        }
        return played;
    }

    // Nothing in the fixture sends the animator back to idle, so a test checks its refusals before
    // the word that should cheer.
    bool Cheered() const { return animator->GetCurrentAnimatorStateInfo().IsName("ThumbsUp_Trigger"); }

    std::shared_ptr<ThumbsUpConfigDataModel> thumbsUpConfig;
    std::shared_ptr<WordGameConfigDataModel> config;
    CellThumbsUpCtrl* thumbs = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(CellThumbsUpTest, AGoodWordCheersOnTheCellsOfItsPathOnly) {
    Record("cat", 4);
    Record("dog", 8);
    // A score of 10 is above both recorded scores and two words are on record, so the path alone
    // can cause the refusal.
    auto offPath = Word(10, {{0, 0}, {1, 1}});
    offPath->extraClearedCells.push_back(std::make_shared<TileCellData>());
    offPath->extraClearedCells.back()->SetPosition(1, 2);
    thumbs->OnTileCleared(offPath);
    EXPECT_FALSE(Cheered()) << "an extra cleared cell is not on the path";

    thumbs->OnTileCleared(Word(10, {{0, 0}, {1, 2}}));
    EXPECT_TRUE(Cheered());
}

// Scores on record before the word is played, the score of that word, and whether the cell should
// cheer.
struct RecordCase {
    std::vector<int> recorded;
    int wordScore;
    bool cheers;
};

// Printed by value, so that test listings are the same from run to run.
void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << "recorded";
    for (const int score : c.recorded) *out << " " << score;
    *out << " word " << c.wordScore << (c.cheers ? " cheers" : " no cheer");
}

class CellThumbsUpRecordTest : public CellThumbsUpTest, public ::testing::WithParamInterface<RecordCase> {};

// Three words to find: two on record plus the one being played will do. The
// median of the recorded scores must not be above the word's score.
TEST_P(CellThumbsUpRecordTest, TheLevelMustHaveRecordedEnoughWordsAndTheScoreMustReachThePercentile) {
    const RecordCase& c = GetParam();
    int n = 0;
    // The counter gives the recorded words different names: w0, w1, w2.
    for (int score : c.recorded) Record("w" + std::to_string(n++), score);
    thumbs->OnTileCleared(Word(c.wordScore, {{1, 2}}));
    EXPECT_EQ(Cheered(), c.cheers) << c.recorded.size() << " on record, word score " << c.wordScore;
}

// One record plus the played word makes two, short of three, so even 100 fails. For 5 and 7 the
// median is 6: a score of 6 reaches it and 5 does not. For 2, 4 and 9 the median is 4, which 4
// equals and 3 misses.
INSTANTIATE_TEST_SUITE_P(Cases, CellThumbsUpRecordTest,
                         ::testing::Values(RecordCase{{5}, 100, false}, RecordCase{{5, 7}, 6, true},
                                           RecordCase{{5, 7}, 5, false}, RecordCase{{2, 4, 9}, 4, true},
                                           RecordCase{{2, 4, 9}, 3, false}));

TEST_F(CellThumbsUpTest, NothingCheersWithoutAConfigOrAWord) {
    // Two low scores are recorded so that a 10 on the cell's path would otherwise cheer. Each
    // refusal below then has one cause: no word, a disabled config, or no thumbs-up section.
    Record("cat", 1);
    Record("dog", 1);
    thumbs->OnTileCleared(nullptr);
    EXPECT_FALSE(Cheered());

    config->enabled = false;
    thumbs->OnTileCleared(Word(10, {{1, 2}}));
    EXPECT_FALSE(Cheered());

    // Enabling the config again leaves the missing section as the only reason to stay idle.
    config->enabled = true;
    config->thumbsUpConfig = nullptr;
    thumbs->OnTileCleared(Word(10, {{1, 2}}));
    EXPECT_FALSE(Cheered());
}

}  // namespace
}  // namespace lexiburst
