#pragma once

#include <vector>

#include "board/tiles/tile_cell.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace lexiburst {

// Jostles the tiles near the traced path. This form keeps the path's cells;
// the jostle itself is the presentation's, which overrides these.
class TileJostleCtrl : public engine::Behaviour {
public:
    virtual void AddTile(TileCell* cell) { _cells.push_back(cell); }
    virtual void RemoveLastTile() {
        if (!_cells.empty()) _cells.pop_back();
    }
    virtual void Clear() { _cells.clear(); }

    const std::vector<engine::Ref<TileCell>>& Cells() const { return _cells; }

private:
    std::vector<engine::Ref<TileCell>> _cells;
};

}  // namespace lexiburst
