#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "foundation/scroll/recyclable_scroll_rect.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_profile_cell_data.h"

namespace lexiburst {

class LeaderboardRecyclableCellCtrl;

// The data source of one leaderboards list.
class LeaderboardBaseRecyclableScrollRectCtrl : public engine::Behaviour, public IRecyclableScrollRectDataSource {
public:
    using Row = std::shared_ptr<LeaderboardProfileCellData>;

    // The view it feeds; a list may stand without one (nothing is drawn).
    engine::Ref<RecyclableScrollRect> scrollRect;

    // Stores the rows; the view is initialised the first time and reloaded
    // on every later call.
    void SetData(std::vector<Row> rows);
    const std::vector<Row>& Rows() const { return _rows; }
    // The row's place in the list by identity, -1 when it is not there.
    int IndexOf(const LeaderboardProfileCellData* row) const;
    bool Initialised() const { return _initialised; }

    int GetItemCount() override { return static_cast<int>(_rows.size()); }
    void SetCell(ICell& cell, int index) override;

private:
    std::vector<Row> _rows;
    bool _initialised = false;
};

}  // namespace lexiburst
