#pragma once

#include <map>
#include <memory>
#include <string>

#include "board/model/played_word_data_model.h"

namespace lexiburst {

// Counts the letters a played word would clear, on its path and in its extra
// cells, for the letter missions' preview.
struct CalculatePlayedWordPotentialMissionContributionCmd {
    static void Execute(const std::shared_ptr<PlayedWordDataModel>& playedWord);

    // Per one-character letter, how many the cells' tiles on the board show.
    // Cells the board does not have, cells without a letter and cells that
    // would not clear count nothing.
    static std::map<std::string, int> GetContributionFromCells(const TileCellDataList& cells);
};

}  // namespace lexiburst
