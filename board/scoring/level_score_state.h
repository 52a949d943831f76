#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/model/played_word_data_model.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// The level's running score, its record words and the words played in it.
// Main thread only.
//
// The highest word scores and the two score lists outlive a level on
// purpose: only a program reset clears them.
struct LevelScoreState {
    using PlayedWordList = std::vector<std::shared_ptr<PlayedWordDataModel>>;

    // Nothing for none or a word already played in the level. Otherwise the
    // word is recorded (a copy of it kept), its final score added, the record
    // words checked, and its word and final scores appended to the lists.
    static void PlayWord(const std::shared_ptr<PlayedWordDataModel>& word);
    // Adds to the score (saturating), raises GameEvents::ScoreAdded, and
    // hands the points to the level's score mission when there is one.
    static void AddScore(int points);
    // The highest final score takes the word with it; the highest base score
    // rises on its own.
    static void CheckHighestScoreWord(const std::string& word, int finalScore, int baseScore);
    // The longest word changes only for a strictly longer one.
    static void CheckLongestWord(const std::string& word);

    static float GetWordScoreForPercentile(float percentile);
    static float GetFinalScoreForPercentile(float percentile);

    // Empties the found words while no move has been made yet, so a
    // leftover set never blocks the level's first word.
    static void FailSafePlayedWordsCheck();
    static void ResetWordList();
    // The score and the record words start again. Played words restored from
    // a saved session stay (once); otherwise the played and found words are
    // emptied.
    static void ResetBeforeGameplay();
    // Replaces the played and found words by a saved session's list, running
    // the record-word checks on each, and marks them as restored.
    static void ClearAndAddPlayedWords(PlayedWordList list);
    // A resumed round's saved score; the missions keep their own progress.
    static void RestoreScore(int score) { currentScore = score; }

    static int CurrentScore() { return currentScore; }
    static const std::string& LongestWord() { return longestWord; }
    static const std::string& HighestScoreWord() { return highestScoreWord; }
    static int CurrentHighestWordScoreNoMultiplier() { return currentHighestWordScoreNoMultiplier; }
    static const std::set<std::string>& WordsFound() { return wordsFoundList; }
    static const PlayedWordList& PlayedWords() { return playedWords; }
    static const std::vector<float>& AllPlayedWordScores() { return allPlayedWordScores; }
    static const std::vector<float>& AllPlayedFinalScores() { return allPlayedFinalScores; }

private:
    static void Reset();

    static inline int currentScore = 0;
    static inline int currentHighestWordScore = 0;
    static inline int currentHighestWordScoreNoMultiplier = 0;
    static inline std::string longestWord;
    static inline std::string highestScoreWord;
    static inline std::set<std::string> wordsFoundList;
    static inline PlayedWordList playedWords;
    static inline std::vector<float> allPlayedWordScores;
    static inline std::vector<float> allPlayedFinalScores;
    static inline bool hasPersistentData = false;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Reset(); });
};

}  // namespace lexiburst
