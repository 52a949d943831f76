#pragma once

#include <memory>
#include <string>

#include "board/model/played_word_data_model.h"
#include "board/model/tile_cell_data.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "tests/mechanics/mechanics_test_helpers.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "mechanics/level/is_mechanic_enabled_for_level_qry.h"

namespace lexiburst::test {

// A cell holding a tile with the letter and score, and multiplier mechanics
// of the given values on the cell and the tile (0: none).
inline std::shared_ptr<TileCellData> ScoredCell(const std::string& letter, int score, int cellMultiplier = 0,
                                                int tileMultiplier = 0) {
    auto cell = std::make_shared<TileCellData>();
    auto tile = std::make_shared<TileData>();
    tile->letterData = LetterData{letter, score, "test"};
    cell->SetTileData(tile);
    if (cellMultiplier != 0) cell->cellMechanics().Add(MechanicType::Multiplier, cellMultiplier);
    if (tileMultiplier != 0) tile->tileMechanics().Add(MechanicType::Multiplier, tileMultiplier);
    return cell;
}

inline std::shared_ptr<PlayedWordDataModel> PlayedWord(const std::string& word, int wordScore = 0,
                                                       int finalScore = 0) {
    auto played = std::make_shared<PlayedWordDataModel>();
    played->word = word;
    played->wordScore = wordScore;
    played->FinalScore = finalScore;
    return played;
}

// The multiplier mechanic configured (enabled or not) and enabled for the
// level (or not).
inline void ConfigureMultipliers(bool configEnabled, bool levelEnabled) {
    auto config = std::make_shared<MultiplierConfigDataModel>();
    config->enabled = configEnabled;
    UseMechanicConfigs({config});
    EnableMechanicsForLevel(levelEnabled ? std::vector<MechanicType>{MechanicType::Multiplier}
                                         : std::vector<MechanicType>{});
}

}  // namespace lexiburst::test
