#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace lexiburst {

class Tile;

// Base of the parts that sit on a tile object. The tile configures them in
// a fixed order when it is set up.
class TileComponent : public engine::Behaviour {
public:
    // Stores the owning tile, then OnConfigured.
    virtual void Configure(Tile* tile);
    virtual void OnConfigured() {}

    // The owning tile; nullptr before Configure or once the tile is gone.
    Tile* tile() const { return _tile.Get(); }

protected:
    engine::Ref<Tile> _tile;
};

}  // namespace lexiburst
