/*
 * Splits the letters shown on a played word's cells into single characters and keeps two counts on
 * the word, one for its path and one for the extra cleared cells. Letter mission previews later
 * look their target letter up in these tables.
 */
#include "round/missions/calculate_played_word_potential_mission_contribution_cmd.h"

#include "board/manager/board_manager.h"
#include "board/tiles/cell_clear_ctrl.h"
#include "board/tiles/tile_cell.h"
#include "engine/text/utf8.h"

namespace lexiburst {

void CalculatePlayedWordPotentialMissionContributionCmd::Execute(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!playedWord) return;
    playedWord->potentialWordPathLetterMissionContribution = GetContributionFromCells(playedWord->wordPath);
    playedWord->potentialExtraClearLetterMissionContribution = GetContributionFromCells(playedWord->extraClearedCells);
}

std::map<std::string, int> CalculatePlayedWordPotentialMissionContributionCmd::GetContributionFromCells(
    const TileCellDataList& cells) {
    std::map<std::string, int> counts;
    const BoardManager* board = BoardManager::Instance();
    if (!board) return counts;
    for (const auto& record : cells) {
        if (!record) continue;
        // The letter comes from the board's present tile at the record's position, not from the
        // record itself.
        const TileCell* cell = board->GetCell(record->row, record->column);
        if (!cell || !cell->HasLetterData()) continue;
        // A cell without a clear control counts as clearable.
        if (const auto* clear = cell->CellClearCtrl(); clear && !clear->Clearable()) continue;
        const std::string& letter = cell->Data()->tileData->letterData->letter;
        std::size_t pos = 0;
        while (pos < letter.size()) {
            const std::size_t start = pos;
            // A malformed byte is skipped, as the decoder steps past it.
            if (!engine::DecodeUtf8(letter, pos)) continue;
            // A tile "qu" adds one to "q" and one to "u"; the case of the text is kept in the key.
            ++counts[letter.substr(start, pos - start)];
        }
    }
    return counts;
}

}  // namespace lexiburst
