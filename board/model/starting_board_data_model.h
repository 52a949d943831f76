#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// The level's starting board as its configuration and the saved session
// carry it. The mechanics maps (mechanic name to value) become containers
// when the board is built, in the order the file lists them, which is the
// order the mechanics then act in.
struct ConfigCellDataModel {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::string letters;  // the tile's letter or letters
    bool locked = false;
    bool blocksFallingTiles = false;
    nlohmann::ordered_map<std::string, int> cellMechanics;
    nlohmann::ordered_map<std::string, int> tileMechanics;
    bool forceNullTileData = false;  // the cell gets no tile

    bool operator==(const ConfigCellDataModel&) const = default;

    static const engine::JsonFieldTable<ConfigCellDataModel>& JsonFields();
};

// Cells in row-major order; an entry is none where the board has no cell.
struct ConfigBoardDataModel {
    std::vector<std::optional<ConfigCellDataModel>> cells;

    bool operator==(const ConfigBoardDataModel&) const = default;

    static const engine::JsonFieldTable<ConfigBoardDataModel>& JsonFields();
};

struct StartingBoardDataModel {
    ConfigBoardDataModel board;

    bool operator==(const StartingBoardDataModel&) const = default;

    static const engine::JsonFieldTable<StartingBoardDataModel>& JsonFields();
};

}  // namespace lexiburst
