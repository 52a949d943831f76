/*
 * A plain pair of grid dimensions, compared by value, that stays at 0 x 0 until it is filled.
 */
#pragma once

#include <cstdint>

#include "engine/json/json_fwd.h"

namespace lexiburst {

struct GridSizeDataModel {
    std::int32_t rows = 0;
    std::int32_t cols = 0;

    bool operator==(const GridSizeDataModel&) const = default;

    static const engine::JsonFieldTable<GridSizeDataModel>& JsonFields();
};

}  // namespace lexiburst
