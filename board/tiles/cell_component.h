#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace lexiburst {

class TileCell;

// Base of the parts that sit on a cell object. The cell configures them in a
// fixed order each time its record is set.
class CellComponent : public engine::Behaviour {
public:
    // Stores the owning cell, then OnConfigured.
    virtual void Configure(TileCell* cell);
    virtual void OnConfigured() {}

    // The owning cell; nullptr before Configure or once the cell is gone.
    TileCell* cell() const { return _cell.Get(); }

protected:
    engine::Ref<TileCell> _cell;
};

}  // namespace lexiburst
