#pragma once

#include <memory>

#include "board/tiles/input_colour_config_data_model.h"
#include "board/tiles/tile_colour_config_data_model.h"
#include "board/tiles/tile_movement_config_data_model.h"

namespace lexiburst {

// The word-game part of the game settings. Each section may be missing; the
// modules that own the other sections add them here as they arrive.
struct WordGameConfigDataModel {
    bool enabled = true;
    std::shared_ptr<InputColourConfigDataModel> inputColourConfig;
    std::shared_ptr<TileMovementConfigDataModel> tileMovementConfig;
    std::shared_ptr<TileColourConfigDataModel> tileColourConfig;
};

}  // namespace lexiburst
