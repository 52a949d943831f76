/*
 * Keeps the running score, the record words and the score history in static state, so every caller
 * shares one set. PlayWord is the main path: it filters repeats, stores a copy, then feeds
 * AddScore, the two record checks and the lists that the percentile queries read. A resumed
 * session enters through ClearAndAddPlayedWords instead, which sets a flag that the next
 * ResetBeforeGameplay uses up.
 */
#include "board/scoring/level_score_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "engine/core/log.h"
#include "foundation/math/math_utils.h"
#include "round/missions/get_score_mission_qry.h"
#include "round/missions/mission_manager.h"

namespace lexiburst {

// The word counts as found and its copy is stored before AddScore raises its event, so listeners
// already see it there. The record words and the score lists are updated only afterwards.
void LevelScoreState::PlayWord(const std::shared_ptr<PlayedWordDataModel>& word) {
    if (!word || wordsFoundList.contains(word->word)) return;
    wordsFoundList.insert(word->word);
    playedWords.push_back(word->Copy());
    AddScore(word->FinalScore);
    CheckHighestScoreWord(word->word, word->FinalScore, word->wordScore);
    CheckLongestWord(word->word);
    allPlayedWordScores.push_back(static_cast<float>(word->wordScore));
    allPlayedFinalScores.push_back(static_cast<float>(word->FinalScore));
}

void LevelScoreState::AddScore(int points) {
    // The sum is made in 64 bits, so it cannot overflow before the clamp: 2,147,483,000 + 1,000 is
    // stored as 2,147,483,647. The event and the mission still get the full 1,000.
    currentScore = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{currentScore} + points,
                                                             std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
    GameEvents::ScoreAdded.Raise(points);
    if (const auto mission = GetScoreMissionQry::Execute()) {
        if (auto* manager = MissionManager::Instance()) manager->ContributeMissionProgress(mission, points);
    }
}

void LevelScoreState::CheckHighestScoreWord(const std::string& word, int finalScore, int baseScore) {
    // A tie keeps the earlier word. After a word with final 12 and base 6, one with final 10 and
    // base 10 raises only the base record.
    if (finalScore > currentHighestWordScore) {
        currentHighestWordScore = finalScore;
        highestScoreWord = word;
    }
    currentHighestWordScoreNoMultiplier = std::max(currentHighestWordScoreNoMultiplier, baseScore);
}

void LevelScoreState::CheckLongestWord(const std::string& word) {
    if (word.size() > longestWord.size()) longestWord = word;
}

float LevelScoreState::GetWordScoreForPercentile(float percentile) {
    return MathUtils::Percentile(std::span<const float>(allPlayedWordScores), percentile);
}

float LevelScoreState::GetFinalScoreForPercentile(float percentile) {
    return MathUtils::Percentile(std::span<const float>(allPlayedFinalScores), percentile);
}

void LevelScoreState::FailSafePlayedWordsCheck() {
    if (LevelMovesState::MovesMade() == 0) wordsFoundList.clear();
}

void LevelScoreState::ResetWordList() {
    engine::Log::Info("[LX-555] ResetWordList");
    wordsFoundList.clear();
}

void LevelScoreState::ResetBeforeGameplay() {
    currentScore = 0;
    longestWord.clear();
    highestScoreWord.clear();
    // The restored lists survive one call, and the next call empties them. The score is zeroed
    // either way, so a RestoreScore made before this call would be lost.
    if (hasPersistentData) {
        hasPersistentData = false;
        return;
    }
    playedWords.clear();
    wordsFoundList.clear();
}

void LevelScoreState::ClearAndAddPlayedWords(PlayedWordList list) {
    playedWords.clear();
    wordsFoundList.clear();
    // Null records are skipped. Neither the score nor the percentile lists are fed from here.
    for (auto& record : list) {
        if (!record) continue;
        wordsFoundList.insert(record->word);
        CheckHighestScoreWord(record->word, record->FinalScore, record->wordScore);
        CheckLongestWord(record->word);
        playedWords.push_back(std::move(record));
    }
    hasPersistentData = true;
}

void LevelScoreState::Reset() {
    currentScore = 0;
    currentHighestWordScore = 0;
    currentHighestWordScoreNoMultiplier = 0;
    longestWord.clear();
    highestScoreWord.clear();
    wordsFoundList.clear();
    playedWords.clear();
    allPlayedWordScores.clear();
    allPlayedFinalScores.clear();
    hasPersistentData = false;
}

}  // namespace lexiburst
