/*
 * Scores the path and the extra cells separately and collates the multipliers without applying
 * them: a path worth 7 and extra cells worth 5 give a word score of 7 and a score of 12.
 */
#include "board/scoring/calculate_played_word_score_cmd.h"

#include "board/scoring/calculate_score_from_cells_cmd.h"
#include "board/scoring/collate_multipliers_from_played_word_cmd.h"

namespace lexiburst {

void CalculatePlayedWordScoreCmd::Execute(const std::shared_ptr<PlayedWordDataModel>& word) {
    if (!word || word->wordPath.empty()) return;
    word->wordScore = CalculateScoreFromCellsCmd::Execute(word->wordPath);
    word->score = word->wordScore + CalculateScoreFromCellsCmd::Execute(word->extraClearedCells);
    CollateMultipliersFromPlayedWordCmd::Execute(word);
}

}  // namespace lexiburst
