#include "presentation/effects/grid_outline_renderer_ctrl.h"

#include <cstddef>

namespace lexiburst {

namespace {

bool Filled(const GridOutlineRendererCtrl::CellGrid& grid, long row, long column) {
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= grid.size()) return false;
    const auto& cells = grid[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() && cells[static_cast<std::size_t>(column)];
}

}  // namespace

void GridOutlineRendererCtrl::ShowEdges(const CellGrid& cellGrid) {
    HideEdges();
    const auto corner = [this](long row, long column) {
        return engine::Vector3{static_cast<float>(column) * cellSize.x, -static_cast<float>(row) * cellSize.y, 0.0f};
    };
    const auto addLine = [this](engine::Vector3 from, engine::Vector3 to) {
        auto line = std::make_shared<OutlineLine>();
        line->positions = {from, to};
        line->colorGradient = lineGradient;
        lineRenderers.push_back(std::move(line));
    };
    for (std::size_t r = 0; r < cellGrid.size(); ++r) {
        for (std::size_t c = 0; c < cellGrid[r].size(); ++c) {
            if (!cellGrid[r][c]) continue;
            const long row = static_cast<long>(r);
            const long column = static_cast<long>(c);
            if (!Filled(cellGrid, row - 1, column)) addLine(corner(row, column), corner(row, column + 1));
            if (!Filled(cellGrid, row + 1, column)) addLine(corner(row + 1, column), corner(row + 1, column + 1));
            if (!Filled(cellGrid, row, column - 1)) addLine(corner(row, column), corner(row + 1, column));
            if (!Filled(cellGrid, row, column + 1)) addLine(corner(row, column + 1), corner(row + 1, column + 1));
        }
    }
}

void GridOutlineRendererCtrl::HideEdges() { lineRenderers.clear(); }

}  // namespace lexiburst
