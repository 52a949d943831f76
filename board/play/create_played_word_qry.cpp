/*
 * Turns traced cells into a word record that scoring, clearing and the turn itself work on. The
 * steps depend on each other: the path comes first, the extra cells are collected from it, and the
 * scores count both. The result is never null, but an empty path gets no scores.
 */
#include "board/play/create_played_word_qry.h"

#include "board/play/played_word_board.h"
#include "board/scoring/calculate_played_word_score_cmd.h"
#include "board/tiles/tile_cell.h"
#include "round/missions/calculate_played_word_potential_mission_contribution_cmd.h"

namespace lexiburst {

std::shared_ptr<PlayedWordDataModel> CreatePlayedWordQry::Execute(const std::vector<TileCell*>& path,
                                                                  bool collectExtraTiles,
                                                                  bool calculateMissionContribution) {
    auto playedWord = std::make_shared<PlayedWordDataModel>();
    for (const TileCell* cell : path) {
        if (!cell || !cell->HasTileData()) continue;
        // Cloning detaches the word from the board, so later changes to the live cell or its tile
        // do not reach it. The clone has a tile because the cell was just checked for one.
        auto record = cell->Data()->Clone();
        // A tile without a letter adds no character: the word never holds
        // a character no tile shows.
        if (record->tileData->letterData && !record->tileData->letterData->letter.empty())
            playedWord->word += record->tileData->letterData->letter.front();
        playedWord->wordPath.push_back(std::move(record));
    }
    if (collectExtraTiles) {
        if (auto* board = PlayedWordBoard::Current()) board->CollectExtraClearedCells(playedWord);
    }
    CalculatePlayedWordScoreCmd::Execute(playedWord);
    if (calculateMissionContribution) CalculatePlayedWordPotentialMissionContributionCmd::Execute(playedWord);
    return playedWord;
}

}  // namespace lexiburst
