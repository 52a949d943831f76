#include "leaderboards_shop/leaderboards/ui/leaderboard_base_recyclable_scroll_rect_ctrl.h"

#include <utility>

#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_ctrl.h"

namespace lexiburst {

void LeaderboardBaseRecyclableScrollRectCtrl::SetData(std::vector<Row> rows) {
    _rows = std::move(rows);
    // Both the first build and a reload lay the cells out afresh over the
    // new item count.
    if (auto* view = scrollRect.Get()) {
        view->DataSource = this;
        view->Initialize();
    }
    _initialised = true;
}

int LeaderboardBaseRecyclableScrollRectCtrl::IndexOf(const LeaderboardProfileCellData* row) const {
    for (std::size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i].get() == row) return static_cast<int>(i);
    return -1;
}

void LeaderboardBaseRecyclableScrollRectCtrl::SetCell(ICell& cell, int index) {
    if (index < 0 || index >= GetItemCount()) return;
    if (auto* row = dynamic_cast<LeaderboardRecyclableCellCtrl*>(&cell)) row->SetData(_rows[static_cast<std::size_t>(index)]);
}

}  // namespace lexiburst
