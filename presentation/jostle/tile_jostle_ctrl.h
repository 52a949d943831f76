#pragma once

#include <vector>

#include "board/tiles/tile_cell.h"
#include "engine/math/vector.h"
#include "engine/physics2d/contact_filter2d.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "presentation/tile_visuals/tile_jostle_dto.h"

namespace lexiburst {

// Jostles the tiles around each cell the trace reaches (and around the new
// end of the trace when it steps back): every tile whose cell lies within
// selectionRadius of a point one step behind the cell is pushed by its
// selection animation.
class TileJostleCtrl : public engine::Behaviour {
public:
    // At most this many cells are jostled by one step.
    static constexpr int ResultBufferSize = 16;

    float selectionRadius = 2.0f;
    engine::ContactFilter2D raycastFilter;
    TileJostleDto tileJostleData;
    bool forceDirectionAlwaysUp = false;
    bool dontJostleSourceCell = false;

    // A missing cell is ignored.
    void AddTile(TileCell* cell);
    void RemoveLastTile();
    // Forgets the path; nothing moves.
    void Clear() { _cells.clear(); }

    const std::vector<engine::Ref<TileCell>>& Cells() const { return _cells; }

    // From a to b: straight up the screen when forced, else a - b normalised,
    // or zero when a and b (nearly) coincide.
    engine::Vector3 Direction(const TileCell& a, const TileCell& b) const;
    // The circle's centre for a step onto cell in that direction.
    static engine::Vector3 QueryCenter(engine::Vector3 cellPosition, engine::Vector3 direction);

private:
    void MoveTiles(TileCell& cell, engine::Vector3 direction);

    std::vector<engine::Ref<TileCell>> _cells;
};

}  // namespace lexiburst
