/*
 * Looks the tile colours up through the word-game config on every call and keeps no copy.
 */
#include "board/tiles/get_tile_colour_config_qry.h"

#include "round/config/get_word_game_config_qry.h"

namespace lexiburst {

std::shared_ptr<TileColourConfigDataModel> GetTileColourConfigQry::Execute() {
    auto config = GetWordGameConfigQry::Execute();
    return config ? config->tileColourConfig : nullptr;
}

}  // namespace lexiburst
