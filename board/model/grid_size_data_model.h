#pragma once

#include <cstdint>

namespace lexiburst {

struct GridSizeDataModel {
    std::int32_t rows = 0;
    std::int32_t cols = 0;

    bool operator==(const GridSizeDataModel&) const = default;
};

}  // namespace lexiburst
