#pragma once

#include <memory>

#include "board/clearing/clear_config_data_models.h"
#include "board/combo/combo_config_data_model.h"
#include "board/hints/board_hints_config_data_model.h"
#include "board/input/played_word_input_config_data_model.h"
#include "board/tiles/input_colour_config_data_model.h"
#include "board/tiles/thumbs_up_config_data_model.h"
#include "board/tiles/tile_colour_config_data_model.h"
#include "board/tiles/tile_movement_config_data_model.h"

namespace lexiburst {

// The word-game part of the game settings. Each section may be missing; the
// modules that own the other sections add them here as they arrive.
struct WordGameConfigDataModel {
    bool enabled = true;
    std::shared_ptr<InputColourConfigDataModel> inputColourConfig;
    std::shared_ptr<PlayedWordInputConfigDataModel> playedWordInputConfig;
    std::shared_ptr<ComboConfigDataModel> comboConfig;
    std::shared_ptr<TileMovementConfigDataModel> tileMovementConfig;
    std::shared_ptr<BoardHintsConfigDataModel> boardHintsConfig;
    std::shared_ptr<TileColourConfigDataModel> tileColourConfig;
    std::shared_ptr<ThumbsUpConfigDataModel> thumbsUpConfig;
    std::shared_ptr<ClearAroundConfigDataModel> clearAroundConfig;
    std::shared_ptr<ClearAxesConfigDataModel> clearAxesConfig;
    std::shared_ptr<ClearDiagonalConfigDataModel> clearDiagonalConfig;
    std::shared_ptr<ClearFullBoardConfigDataModel> clearFullBoardConfig;
    std::shared_ptr<TileClearConfigDataModel> tileClearConfig;
};

}  // namespace lexiburst
