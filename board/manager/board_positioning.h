#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// What the board manager asks of the behaviour that fits the board and its
// surroundings to the screen, once the cells are built. It is handed the
// cells' scene objects, row by row, so it needs nothing of the board.
class IBoardPositioning {
public:
    using CellObjects = std::vector<engine::Ref<engine::SceneObject>>;

    virtual ~IBoardPositioning() = default;
    virtual void FitAndPositionExternals(CellObjects cells) = 0;
};

}  // namespace lexiburst
