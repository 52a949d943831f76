#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "board/model/tile_cell_data.h"
#include "mechanics/model/mechanics_container.h"

namespace lexiburst {

// One played (or previewed) word. Held by std::shared_ptr: the gameplay
// events hand the same record to every listener.
class PlayedWordDataModel {
public:
    PlayedWordDataModel() = default;
    PlayedWordDataModel(const PlayedWordDataModel&) = delete;
    PlayedWordDataModel& operator=(const PlayedWordDataModel&) = delete;

    TileCellDataList wordPath;           // clones of the traced cells, in tracing order
    std::string word;                    // one character per path cell
    int wordScore = 0;                   // letter score of the path cells
    int wordMultiplier = 0;              // product of the multiplier mechanics on the path
    TileCellDataList extraClearedCells;  // clones of the cells cleared besides the path
    int score = 0;                       // wordScore plus the letter score of the extra cells
    int multiplier = 0;                  // wordMultiplier times the multipliers on the extra cells
    MechanicsContainer clearedMechanics;           // what the clear actually removed
    MechanicsContainer potentialClearedMechanics;  // what the clear would remove
    // Per one-character letter, how many the path and the extra cells would
    // clear; none until worked out.
    std::optional<std::map<std::string, int>> potentialWordPathLetterMissionContribution;
    std::optional<std::map<std::string, int>> potentialExtraClearLetterMissionContribution;
    bool fullBoardClear = false;
    int FinalScore = 0;  // the score the level counts

    int TotalWordMultipliedWordScore() const { return wordScore * wordMultiplier; }
    int TotalWordMultipliedScore() const { return score * wordMultiplier; }
    int TotalMultipliedScore() const { return score * multiplier; }

    // The scores and the word only: no paths, empty mechanics and
    // contributions. What the level keeps of each played word.
    std::shared_ptr<PlayedWordDataModel> Copy() const;
};

}  // namespace lexiburst
