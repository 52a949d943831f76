/*
 * Sums plain letter scores, with no multiplier applied; the letter check also covers cells without
 * a tile, so the access in the sum always finds both.
 */
#include "board/scoring/calculate_score_from_cells_cmd.h"

#include "mechanics/model/mechanic_components.h"

namespace lexiburst {

int CalculateScoreFromCellsCmd::Execute(const TileCellDataList& cells) {
    int score = 0;
    for (const auto& cell : cells) {
        if (!cell || !cell->HasLetterData()) continue;
        if (cell->HasMechanicComponent<PreventClearScoreMechanicComponent>()) continue;
        score += cell->tileData->letterData->score;
    }
    return score;
}

}  // namespace lexiburst
