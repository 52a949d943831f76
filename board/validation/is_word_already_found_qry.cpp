/*
 * Looks a word up among the level's found words, but only while a current invisible hand has
 * blockAlreadyFoundWords set; without one, no word counts as already found.
 */
#include "board/validation/is_word_already_found_qry.h"

#include "board/scoring/level_score_state.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"

namespace lexiburst {

bool IsWordAlreadyFoundQry::Execute(const std::string& word) {
    const auto& invisibleHand = InvisibleHandState::CurrentInvisibleHand;
    if (!invisibleHand || !invisibleHand->blockAlreadyFoundWords) return false;
    if (LevelScoreState::WordsFound().empty()) return false;
    LevelScoreState::FailSafePlayedWordsCheck();
    return LevelScoreState::WordsFound().contains(word);
}

}  // namespace lexiburst
