#pragma once

#include <memory>

#include "board/tiles/tile_colour_config_data_model.h"

namespace lexiburst {

struct GetTileColourConfigQry {
    // The word-game config's tile colours, or nullptr when there is no
    // word-game config or it has none.
    static std::shared_ptr<TileColourConfigDataModel> Execute();
};

}  // namespace lexiburst
