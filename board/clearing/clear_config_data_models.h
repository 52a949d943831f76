#pragma once

#include <cstdint>

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// What a played word clears besides its path, by the number of cells in the
// path. The live values come from configuration.

// Clears the neighbours of path tiles.
struct ClearAroundConfigDataModel : BaseConfigDataModel {
    std::int32_t clearAroundRequiredWordLength = 0;
    bool clearAroundAllTilesInPath = false;
    bool clearAroundStartTile = false;
    bool clearAroundEndTile = false;

    static const engine::JsonFieldTable<ClearAroundConfigDataModel>& JsonFields();
};

// Clears whole columns and/or rows through the first and/or last path tile.
struct ClearAxesConfigDataModel : BaseConfigDataModel {
    bool clearVerticalAxisEnabled = false;
    bool clearHorizontalAxisEnabled = false;
    std::int32_t clearVerticalAxisRequiredWordLength = 0;
    std::int32_t clearHorizontalAxisRequiredWordLength = 0;
    bool clearAxesStartTile = false;
    bool clearAxesEndTile = false;

    static const engine::JsonFieldTable<ClearAxesConfigDataModel>& JsonFields();
};

// Clears both diagonals through the last path tile.
struct ClearDiagonalConfigDataModel : BaseConfigDataModel {
    std::int32_t clearDiagonalRequiredWordLength = 8;

    static const engine::JsonFieldTable<ClearDiagonalConfigDataModel>& JsonFields();
};

// Clears every cell.
struct ClearFullBoardConfigDataModel : BaseConfigDataModel {
    std::int32_t clearFullBoardRequiredWordLength = 9;

    static const engine::JsonFieldTable<ClearFullBoardConfigDataModel>& JsonFields();
};

// The timing of the clear sequence, in seconds.
struct TileClearConfigDataModel : BaseConfigDataModel {
    float delayBeforeExtraClears = 0.0f;
    float delayBeforeNewTiles = 0.0f;
    float delayBetweenWordTiles = 0.0f;
    float delayBetweenExtraTiles = 0.0f;

    static const engine::JsonFieldTable<TileClearConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
