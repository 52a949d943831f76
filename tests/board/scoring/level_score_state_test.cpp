/*
 * Checks the static score state of a level: the current score, the words found, the copies of
 * played words, the record words and the score lists used for percentiles. Playing a word feeds
 * all of them at once and also moves the score mission forward. The later tests cover what each
 * kind of reset clears or keeps, and how restored words get through the reset that precedes
 * gameplay. As the state is static, the tests count on starting from an empty one.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "round/level/level_state.h"
#include "round/missions/get_score_mission_qry.h"
#include "round/missions/mission_manager.h"
#include "engine/scene/scene_object.h"
#include "tests/board/scoring_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::PlayedWord;
using Words = std::set<std::string>;

// The second quiz is a separate object with the same text, so it is the text that marks a word as
// found. The first score goes into the word scores and the second, 44, into the level score and
// the event.
TEST(LevelScoreStateTest, APlayedWordScoresOnceAndKeepsACopy) {
    std::vector<int> added;
    GameEvents::ScoreAdded.Add([&](int points) { added.push_back(points); });
    auto word = PlayedWord("quiz", 22, 44);
    word->wordPath = {test::ScoredCell("q", 10)};

    LevelScoreState::PlayWord(word);
    LevelScoreState::PlayWord(PlayedWord("quiz", 22, 44));  // already found: no score a second time
    LevelScoreState::PlayWord(nullptr);

    EXPECT_EQ(LevelScoreState::CurrentScore(), 44);
    EXPECT_EQ(added, (std::vector<int>{44}));
    EXPECT_EQ(LevelScoreState::WordsFound(), (Words{"quiz"}));
    ASSERT_EQ(LevelScoreState::PlayedWords().size(), 1u);
    const auto& kept = LevelScoreState::PlayedWords()[0];
    // The state keeps its own object without the path, so the cells of the board are not held
    // through the list of played words.
    EXPECT_NE(kept, word);
    EXPECT_EQ(kept->word, "quiz");
    EXPECT_EQ(kept->FinalScore, 44);
    EXPECT_TRUE(kept->wordPath.empty());
    EXPECT_EQ(LevelScoreState::AllPlayedWordScores(), (std::vector<float>{22}));
    EXPECT_EQ(LevelScoreState::AllPlayedFinalScores(), (std::vector<float>{44}));
}

// The rows build on each other, so their order matters. Length and final score decide the record
// words, while the record without multiplier follows the word score alone: jinx raises it from 14
// to 20 although its final score of 20 stays below zap's 28.
TEST(LevelScoreStateTest, RecordWords) {
    const struct {
        const char* word;
        int wordScore;
        int finalScore;
        const char* longest;
        const char* highest;
        int highestNoMultiplier;
    } plays[] = {
        {"cat", 5, 5, "cat", "cat", 5},
        {"dog", 5, 5, "cat", "cat", 5},              // equal length and equal score change nothing
        {"zap", 14, 28, "cat", "zap", 14},
        {"stone", 10, 20, "stone", "zap", 14},       // longer; a lower final score keeps the record word
        {"jinx", 20, 20, "stone", "zap", 20},        // the base record rises on its own
        {"quizzes", 136, 136, "quizzes", "quizzes", 136},
    };
    for (const auto& p : plays) {
        LevelScoreState::PlayWord(PlayedWord(p.word, p.wordScore, p.finalScore));
        EXPECT_EQ(LevelScoreState::LongestWord(), p.longest) << p.word;
        EXPECT_EQ(LevelScoreState::HighestScoreWord(), p.highest) << p.word;
        EXPECT_EQ(LevelScoreState::CurrentHighestWordScoreNoMultiplier(), p.highestNoMultiplier) << p.word;
    }
    EXPECT_EQ(LevelScoreState::CurrentScore(), 5 + 5 + 28 + 20 + 20 + 136);
}

// Points added before the mission exists are not credited to it later. Its progress goes to 10 and
// then back to 8, so negative scores count too, while the level score ends at 3 + 4 + 10 - 2 = 15.
TEST(LevelScoreStateTest, TheScoreMissionGetsEveryAddedScore) {
    LevelScoreState::AddScore(3);  // neither a mission nor a manager: only the score changes

    // With a manager but no mission assigned, the next score must still cause no update.
    auto* manager = engine::SceneObject::Create("Missions")->AddComponent<MissionManager>();
    std::vector<std::pair<std::shared_ptr<Mission>, int>> updates;  // (mission, its progress)
    manager->OnMissionUpdated.Add(
        [&](const std::shared_ptr<Mission>& mission) { updates.emplace_back(mission, mission->Progress()); });
    LevelScoreState::AddScore(4);  // no score mission in this level
    EXPECT_TRUE(updates.empty());

    const auto mission = test::AssignMissions({test::Target("levelscore", "", 100)}).front();
    LevelScoreState::PlayWord(PlayedWord("cat", 5, 10));
    LevelScoreState::AddScore(-2);

    // Must stop the test on failure, since the lines below index both entries.
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0], std::make_pair(mission, 10));
    EXPECT_EQ(updates[1], std::make_pair(mission, 8));
    EXPECT_EQ(LevelScoreState::CurrentScore(), 15);
}

TEST(LevelScoreStateTest, PercentilesOfTheRecordedScores) {
    EXPECT_EQ(LevelScoreState::GetWordScoreForPercentile(0.5f), 0.0f);  // nothing played yet
    for (int i = 1; i <= 4; ++i) {
        LevelScoreState::PlayWord(PlayedWord("word" + std::to_string(i), i * 10, i * 100));
    }
    EXPECT_FLOAT_EQ(LevelScoreState::GetWordScoreForPercentile(0.5f), 25.0f);
    EXPECT_FLOAT_EQ(LevelScoreState::GetWordScoreForPercentile(1.7f), 40.0f);
    EXPECT_FLOAT_EQ(LevelScoreState::GetFinalScoreForPercentile(-1.0f), 100.0f);
    EXPECT_FLOAT_EQ(LevelScoreState::GetFinalScoreForPercentile(0.5f), 250.0f);
}

TEST(LevelScoreStateTest, TheFailSafeEmptiesTheFoundWordsOnlyBeforeTheFirstMove) {
    LevelScoreState::PlayWord(PlayedWord("cat"));
    LevelScoreState::FailSafePlayedWordsCheck();  // no move made yet: a leftover set goes
    EXPECT_TRUE(LevelScoreState::WordsFound().empty());

    // A forgiven word leaves the remaining moves at the budget, but it is a
    // move made: the set must stay, or the word could be played again.
    auto level = std::make_shared<LevelDataModel>();
    // The forgiveness length is inclusive here: cat has exactly three letters and still costs no
    // move from the budget.
    level->maxMoves = 10;
    level->moveDecrementForgivenessIfWordAboveLength = true;
    level->moveDecrementForgivenessWordLength = 3;
    LevelState::SetActiveLevel(level);
    // Reads the active level, so the level has to be set first.
    LevelMovesState::ConfigureForLevel();
    LevelScoreState::PlayWord(PlayedWord("cat"));
    LevelMovesState::PlayWord(PlayedWord("cat"));
    // The two conditions that look contradictory are confirmed before the check runs. Testing the
    // remaining moves instead of the moves made would empty the set here.
    ASSERT_TRUE(LevelMovesState::IsFirstMove());
    ASSERT_EQ(LevelMovesState::MovesMade(), 1);
    LevelScoreState::FailSafePlayedWordsCheck();
    EXPECT_EQ(LevelScoreState::WordsFound(), (Words{"cat"}));
}

// Only the set of found words is emptied; the list of played words keeps its entry.
TEST(LevelScoreStateTest, ResetWordListLogsAndEmptiesTheFoundWords) {
    LevelScoreState::PlayWord(PlayedWord("cat", 5, 5));
    LevelScoreState::ResetWordList();
    EXPECT_TRUE(LevelScoreState::WordsFound().empty());
    EXPECT_EQ(LevelScoreState::PlayedWords().size(), 1u);
    EXPECT_TRUE(test::TestEnvironment::Log().Contains(engine::LogLevel::Info, "[LX-555] ResetWordList"));
}

// The reset clears what belongs to one level: score, record words, played and found words. The
// highest scores and the lists behind the percentiles carry on into the next level.
TEST(LevelScoreStateTest, ResetBeforeGameplayKeepsTheHighScoresAndTheScoreLists) {
    LevelScoreState::PlayWord(PlayedWord("quizzes", 136, 272));
    LevelScoreState::ResetBeforeGameplay();

    EXPECT_EQ(LevelScoreState::CurrentScore(), 0);
    EXPECT_EQ(LevelScoreState::LongestWord(), "");
    EXPECT_EQ(LevelScoreState::HighestScoreWord(), "");
    EXPECT_TRUE(LevelScoreState::PlayedWords().empty());
    EXPECT_TRUE(LevelScoreState::WordsFound().empty());
    EXPECT_EQ(LevelScoreState::CurrentHighestWordScoreNoMultiplier(), 136);
    EXPECT_EQ(LevelScoreState::AllPlayedWordScores(), (std::vector<float>{136}));
    EXPECT_EQ(LevelScoreState::AllPlayedFinalScores(), (std::vector<float>{272}));

    // The highest final score stays too: a lower one in the next level does
    // not become the record word.
    LevelScoreState::PlayWord(PlayedWord("cat", 5, 5));
    EXPECT_EQ(LevelScoreState::HighestScoreWord(), "");
}

// Restoring replaces the earlier word, skips the null entry and rebuilds the record words. The
// repeated zap stays in the list, which has three entries, but appears once in the set.
TEST(LevelScoreStateTest, RestoredPlayedWordsSurviveOneResetBeforeGameplay) {
    LevelScoreState::PlayWord(PlayedWord("old", 3, 3));
    LevelScoreState::ClearAndAddPlayedWords(
        {PlayedWord("zap", 14, 28), nullptr, PlayedWord("stone", 10, 20), PlayedWord("zap", 14, 28)});

    EXPECT_EQ(LevelScoreState::WordsFound(), (Words{"stone", "zap"}));
    EXPECT_EQ(LevelScoreState::PlayedWords().size(), 3u);
    EXPECT_EQ(LevelScoreState::LongestWord(), "stone");
    EXPECT_EQ(LevelScoreState::HighestScoreWord(), "zap");
    EXPECT_EQ(LevelScoreState::CurrentScore(), 3);  // the score is restored elsewhere

    // The first reset clears the score and the record words but spares the restored words. Without
    // that exception they would be gone before the level starts.
    LevelScoreState::ResetBeforeGameplay();
    EXPECT_EQ(LevelScoreState::CurrentScore(), 0);
    EXPECT_EQ(LevelScoreState::LongestWord(), "");
    EXPECT_EQ(LevelScoreState::PlayedWords().size(), 3u);
    EXPECT_EQ(LevelScoreState::WordsFound(), (Words{"stone", "zap"}));

    LevelScoreState::ResetBeforeGameplay();  // the restored words served once
    EXPECT_TRUE(LevelScoreState::PlayedWords().empty());
    EXPECT_TRUE(LevelScoreState::WordsFound().empty());
}

// The argument is the list that is about to be cleared. Its entries must be secured before the
// clearing, or there would be nothing left to add.
TEST(LevelScoreStateTest, RestoringFromTheStatesOwnListKeepsIt) {
    LevelScoreState::PlayWord(PlayedWord("cat", 5, 5));
    LevelScoreState::PlayWord(PlayedWord("stone", 10, 20));
    LevelScoreState::ClearAndAddPlayedWords(LevelScoreState::PlayedWords());
    ASSERT_EQ(LevelScoreState::PlayedWords().size(), 2u);
    EXPECT_EQ(LevelScoreState::PlayedWords()[1]->word, "stone");
    EXPECT_EQ(LevelScoreState::WordsFound(), (Words{"cat", "stone"}));
}

}  // namespace
}  // namespace lexiburst
