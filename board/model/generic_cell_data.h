#pragma once

#include <cstdint>

namespace lexiburst {

// A position on the board: row 0 is the top row, and tiles fall towards
// higher rows.
class GenericCellData {
public:
    virtual ~GenericCellData() = default;

    std::int32_t row = 0;
    std::int32_t column = 0;

    void SetPosition(std::int32_t row_, std::int32_t column_) {
        row = row_;
        column = column_;
    }

protected:
    GenericCellData() = default;
    GenericCellData(const GenericCellData&) = default;
    GenericCellData& operator=(const GenericCellData&) = default;
};

}  // namespace lexiburst
