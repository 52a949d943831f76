#pragma once

#include <memory>
#include <vector>

#include "board/model/played_word_data_model.h"

namespace lexiburst {

class TileCell;

// Builds the played word of a traced path: for the word on release, and for
// every preview while tracing. Main thread.
struct CreatePlayedWordQry {
    // The path holds a clone of the record of each cell that holds a tile,
    // in path order (null cells and cells without a tile are left out); the
    // word is the first character of each of their letters. Then, as asked,
    // the extra cleared cells are collected, the scores are worked out, and
    // the potential mission contribution is filled in.
    static std::shared_ptr<PlayedWordDataModel> Execute(const std::vector<TileCell*>& path, bool collectExtraTiles,
                                                        bool calculateMissionContribution);
};

}  // namespace lexiburst
